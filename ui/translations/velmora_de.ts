<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AwaitedPaste</name>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This text is longer than the box can hold, at most %1 characters. Nothing was changed.</source>
        <translation>Dieser Text ist länger, als das Feld fassen kann (höchstens %1 Zeichen). Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>A white pentagram on black</source>
        <translation>Ein weißes Pentagramm auf Schwarz</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>velmora: no display to show its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or set DISPLAY to an X server such as :0</source>
        <translation>velmora: Es gibt keine Anzeige, auf der die Fenster erscheinen können (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starten Sie das Programm aus einer Desktop-Sitzung, oder setzen Sie DISPLAY auf einen X-Server wie :0</translation>
    </message>
    <message>
        <source>velmora: cannot open its windows on the display named (%1); check that the desktop session or X server is running, or name another display</source>
        <translation>velmora: Die Fenster lassen sich auf der angegebenen Anzeige (%1) nicht öffnen; prüfen Sie, ob die Desktop-Sitzung oder der X-Server läuft, oder geben Sie eine andere Anzeige an</translation>
    </message>
</context>
<context>
    <name>InformationTexts</name>
    <message>
        <source>This computer program is your personal Numerologer. <byte value="xd"/>
From the name and the date of birth which you enter, <byte value="xd"/>
it can predict your lucky numbers, your lucky colours, <byte value="xd"/>
your lucky days, the stones or jewels which suit you <byte value="xd"/>
best and the lucky periods in your year, and it also <byte value="xd"/>
adds a little astrology. Do try it out with your own <byte value="xd"/>
name first, then with the names of all your friends. <byte value="xd"/>
You may use it for as long and as often as you like. <byte value="xd"/>
</source>
        <translation>Dieses Programm ist Ihr persönlicher Numerologe. <byte value="xd"/>
Anhand des Namens und des Geburtsdatums, die Sie <byte value="xd"/>
eingeben, verrät es Ihnen Ihre Glückszahlen, Ihre <byte value="xd"/>
Glücksfarben und Glückstage, die Steine oder <byte value="xd"/>
Juwelen, die am besten zu Ihnen passen, und die <byte value="xd"/>
glücklichen Zeiten Ihres Jahres – und ein wenig <byte value="xd"/>
Astrologie gibt es noch dazu. Probieren Sie es <byte value="xd"/>
zuerst mit Ihrem eigenen Namen aus und dann mit <byte value="xd"/>
den Namen all Ihrer Freunde. Nutzen Sie es, so <byte value="xd"/>
lange und so oft Sie mögen. <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>This software is provided &apos;as is&apos; and comes <byte value="xd"/>
with no warranty either specified, or implied. <byte value="xd"/>
The author claims no warranty of any kind <byte value="xd"/>
for this program, for its content or for <byte value="xd"/>
its design, and cannot be held responsible <byte value="xd"/>
for anything that may come from its use. <byte value="xd"/>
You are welcome to distribute this program <byte value="xd"/>
freely and to make as many copies of it as <byte value="xd"/>
you wish, but you may not sell it, or any <byte value="xd"/>
part of it, to make a profit of any kind. <byte value="xd"/>
Anyone who does sell it should know that <byte value="xd"/>
the numbers are watching: such a deed <byte value="xd"/>
brings bad karma, and the lucky days of <byte value="xd"/>
the seller may become very rare indeed! <byte value="xd"/>
</source>
        <translation>Diese Software wird „wie besehen“ <byte value="xd"/>
bereitgestellt, ohne jede ausdrückliche <byte value="xd"/>
oder stillschweigende Gewährleistung. <byte value="xd"/>
Der Autor übernimmt keinerlei Gewähr <byte value="xd"/>
für dieses Programm, seinen Inhalt oder <byte value="xd"/>
seine Gestaltung und haftet für nichts, <byte value="xd"/>
was sich aus seiner Nutzung ergeben mag. <byte value="xd"/>
Sie dürfen dieses Programm gern frei <byte value="xd"/>
weitergeben und so viele Kopien davon <byte value="xd"/>
anfertigen, wie Sie möchten, aber Sie <byte value="xd"/>
dürfen es weder ganz noch in Teilen <byte value="xd"/>
verkaufen, um Gewinn damit zu erzielen. <byte value="xd"/>
Wer es dennoch verkauft, sei gewarnt: <byte value="xd"/>
Die Zahlen wachen! Eine solche Tat <byte value="xd"/>
bringt schlechtes Karma, und die <byte value="xd"/>
Glückstage des Verkäufers könnten <byte value="xd"/>
wahrlich sehr rar werden! <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Numerology is a study of numbers and their influence on our life. <byte value="xd"/>
Its roots reach far back in time, and many of the systems in use <byte value="xd"/>
today go back mainly to Pythagoras, the ancient Greek philosopher. <byte value="xd"/>
<byte value="xd"/>
Experts in numerology use numbers to choose the right time for the <byte value="xd"/>
major moves in life, such as investing money, getting married, <byte value="xd"/>
going on a journey, changing jobs, or relocating to a new home. <byte value="xd"/>
<byte value="xd"/>
Numbers can also tell a great deal about a person: about character <byte value="xd"/>
and purpose in life, about the motives behind what one does, and <byte value="xd"/>
about the talents one was born with and may not yet know about. <byte value="xd"/>
<byte value="xd"/>
To many people numerology is only a game, a pleasant way to pass <byte value="xd"/>
the time. To others it is a serious science, worth close study. <byte value="xd"/>
<byte value="xd"/>
Whichever it is to you, knowing your lucky numbers, your lucky days <byte value="xd"/>
and the stones or jewels that suit you can unveil hidden potentials <byte value="xd"/>
and help you make the most of them, day by day and year by year. <byte value="xd"/>
</source>
        <translation>Die Numerologie ist die Lehre von den Zahlen und ihrem Einfluss auf unser <byte value="xd"/>
Leben. Ihre Wurzeln reichen weit zurück, und viele heutige Systeme gehen <byte value="xd"/>
vor allem auf den altgriechischen Philosophen Pythagoras zurück. <byte value="xd"/>
<byte value="xd"/>
Numerologen wählen mithilfe der Zahlen den richtigen Zeitpunkt für die <byte value="xd"/>
großen Schritte im Leben, etwa um Geld anzulegen, zu heiraten, zu <byte value="xd"/>
verreisen, die Stelle zu wechseln oder in ein neues Zuhause zu ziehen. <byte value="xd"/>
<byte value="xd"/>
Zahlen verraten auch viel über einen Menschen: über Charakter und <byte value="xd"/>
Lebensziel, über die Beweggründe seines Handelns und über angeborene <byte value="xd"/>
Talente, von denen er vielleicht selbst noch nichts ahnt. <byte value="xd"/>
<byte value="xd"/>
Für viele ist die Numerologie nur ein Spiel, ein angenehmer Zeitvertreib. <byte value="xd"/>
Für andere ist sie eine ernste Wissenschaft, die ein gründliches Studium lohnt. <byte value="xd"/>
<byte value="xd"/>
Was sie Ihnen auch bedeutet: Wenn Sie Ihre Glückszahlen, Glückstage <byte value="xd"/>
und die passenden Steine oder Juwelen kennen, können Sie verborgene <byte value="xd"/>
Potenziale entdecken und Tag für Tag, Jahr für Jahr das Beste daraus machen. <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Despite all my efforts to make this software error free, <byte value="xd"/>
some bugs might have crept in. If you happen to find <byte value="xd"/>
any of them, please send me word at once by e-mail, <byte value="xd"/>
so they can all be fixed soon. Thank you very much <byte value="xd"/>
for your help! Please write to: velmora@example.org<byte value="xd"/>
</source>
        <translation>So sehr ich mich um eine fehlerfreie Software bemüht <byte value="xd"/>
habe, sind mir vielleicht doch Fehler unterlaufen. <byte value="xd"/>
Wenn Sie einen finden, melden Sie ihn mir bitte gleich <byte value="xd"/>
per E-Mail, damit alle bald behoben sind. Vielen Dank <byte value="xd"/>
für Ihre Hilfe! Meine Adresse: velmora@example.org<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Send all your comments to velmora@example.org</source>
        <translation>Ihre Anmerkungen bitte an velmora@example.org</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;What Is Numerology?</source>
        <translation>&amp;Was ist Numerologie?</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>Ü&amp;ber %1</translation>
    </message>
    <message>
        <source>&amp;Comments And Bugs</source>
        <translation>&amp;Anmerkungen und Fehler</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Im &amp;Vordergrund bleiben</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Your Characteristic Number is 10 - Symbolised as the wheel of fortune. Those who carry it know good seasons and lean ones, but each turn tends to leave them a step further on. Trust in your own plans, keep your word, and your good name will travel well. Use what you gain to lift others up with you.</source>
        <comment>name 10</comment>
        <translation>Ihre Charakterzahl ist die 10&#xa0;– das Symbol dieser Zahl ist das Glücksrad. Wer sie trägt, kennt gute und magere Zeiten, doch jede Umdrehung bringt ihn meist ein Stück weiter. Vertrauen Sie auf Ihre eigenen Pläne, halten Sie Ihr Wort, und Ihr guter Ruf wird Ihnen weit vorauseilen. Nutzen Sie, was Sie gewinnen, um auch andere mit nach oben zu nehmen.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 11 - This is an ominous number to occultists. It asks for care rather than fear. Keep your promises small and sure, speak plainly when something troubles you, and be slow to believe those who flatter you. A quiet watchfulness will keep it kind.</source>
        <comment>name 11</comment>
        <translation>Ihre Charakterzahl ist die 11&#xa0;– für Okkultisten ist dies eine unheilvolle Zahl. Doch sie verlangt eher Umsicht als Furcht. Geben Sie nur kleine Versprechen, die Sie sicher halten können, sprechen Sie offen aus, wenn Sie etwas bedrückt, und glauben Sie Schmeichlern nicht zu schnell. Mit stiller Wachsamkeit bleibt Ihnen diese Zahl wohlgesinnt.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 12 - The symbolism of this number is suffering and anxiety of mind. At times its people may give much and get little. Rest the mind, share cares with friends you trust, and let worry go; calmer days follow.</source>
        <comment>name 12</comment>
        <translation>Ihre Charakterzahl ist die 12&#xa0;– diese Zahl steht sinnbildlich für Leid und innere Unruhe. Mitunter geben die Menschen, die sie tragen, viel und bekommen wenig zurück. Gönnen Sie Ihrem Geist Ruhe, teilen Sie Ihre Sorgen mit Freunden, denen Sie vertrauen, und lassen Sie den Kummer los; ruhigere Tage folgen.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 13 - This is a number indicating change of plans, place, and such-like, and is not unfortunate, as is generally supposed. The person it rules will often see the ground shift: a home left behind, a plan torn up and redrawn, a road that bends where it was meant to run straight. None of this needs to be feared. Each change clears space for something better, if you meet it with an open heart and do not cling to what has gone. Act with thought rather than haste, and let events ripen before you act. With a patient hand this number opens doors that stay closed to others, and much of its luck comes late.</source>
        <comment>name 13</comment>
        <translation>Ihre Charakterzahl ist die 13&#xa0;– diese Zahl deutet auf einen Wechsel von Plänen, Wohnort und dergleichen hin und ist, anders als allgemein angenommen, keine Unglückszahl. Wer unter ihrem Einfluss steht, erlebt oft, dass sich der Boden unter ihm verschiebt: ein Zuhause, das man zurücklässt, ein Plan, der verworfen und neu entworfen wird, ein Weg, der eine Biegung macht, wo er geradeaus führen sollte. Nichts davon ist zu fürchten. Jede Veränderung schafft Raum für etwas Besseres, wenn Sie ihr mit offenem Herzen begegnen und nicht an dem festhalten, was vergangen ist. Gehen Sie mit Überlegung statt mit Hast vor, und lassen Sie die Dinge reifen, bevor Sie handeln. Mit geduldiger Hand öffnet diese Zahl Türen, die anderen verschlossen bleiben, und viel von ihrem Glück kommt spät.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 14 - This is a number of movement, combination of people and things, and danger from natural forces, such as tempests, water, air, or fire. Those it rules meet many people and handle many affairs, and trade of every kind tends to go well for them. Still, take sensible care near open water and in rough weather, and guard your health on long journeys. In business, test each offer, read every paper twice, and follow your own judgement rather than a loud voice. Caution is your friend.</source>
        <comment>name 14</comment>
        <translation>Ihre Charakterzahl ist die 14&#xa0;– dies ist eine Zahl der Bewegung, der Verbindung von Menschen und Dingen und der Gefahr durch Naturgewalten wie Sturm, Wasser, Luft oder Feuer. Wer unter ihr steht, begegnet vielen Menschen und hat mit vielerlei Angelegenheiten zu tun, und Handel jeder Art gelingt ihm meist gut. Lassen Sie dennoch am offenen Wasser und bei rauem Wetter die nötige Vorsicht walten, und achten Sie auf langen Reisen auf Ihre Gesundheit. Prüfen Sie im Geschäftsleben jedes Angebot, lesen Sie jedes Schriftstück zweimal, und folgen Sie lieber Ihrem eigenen Urteil als einer lauten Stimme. Vorsicht ist Ihr bester Freund.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 15 - This is a number of occult significance, of magic and mystery. Those who carry it have a quiet charm that wins people over without any need for force. They are warm, persuasive, and often gifted in music, art or the stage, and favours seem to find them easily. This number is lucky for reaching what one longs for, so long as that charm is used honestly and generously. Kept that way it is a fortunate number, and those who hold it find that help arrives just when it is needed most, often from some unexpected quarter.</source>
        <comment>name 15</comment>
        <translation>Ihre Charakterzahl ist die 15&#xa0;– dies ist eine Zahl von okkulter Bedeutung, eine Zahl der Magie und des Geheimnisses. Wer sie trägt, besitzt einen stillen Charme, der andere ganz ohne Zwang für sich gewinnt. Diese Menschen sind warmherzig und überzeugend, oft begabt für Musik, Kunst oder die Bühne, und Gunst scheint ihnen mühelos zuzufliegen. Die Zahl bringt Glück, wenn es darum geht, das zu erreichen, wonach man sich sehnt, solange dieser Charme ehrlich und großzügig eingesetzt wird. So gebraucht, ist sie eine glückliche Zahl, und wer sie trägt, erfährt, dass Hilfe genau dann kommt, wenn sie am dringendsten gebraucht wird, oft von ganz unerwarteter Seite.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 16 - This number has a most peculiar occult symbolism. It warns of sudden turns, of plans that falter at the last moment and of hopes built higher than their ground will bear. Those who carry it should look ahead, weigh every scheme, and keep their feet on firm ground. Acting with care and patience, they can turn its warnings to good use and come through each storm unharmed and a good deal wiser. </source>
        <comment>name 16</comment>
        <translation>Ihre Charakterzahl ist die 16&#xa0;– diese Zahl hat eine höchst eigentümliche okkulte Symbolik. Die 16 warnt vor plötzlichen Wendungen, vor Plänen, die im letzten Augenblick ins Wanken geraten, und vor Hoffnungen, die höher gebaut sind, als ihr Fundament tragen kann. Wer sie trägt, sollte vorausschauen, jedes Vorhaben genau abwägen und mit beiden Beinen auf festem Boden bleiben. Mit Sorgfalt und Geduld lassen sich ihre Warnungen zum Guten nutzen, und man übersteht jeden Sturm unversehrt und um einiges klüger.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 17 - This is a highly spiritual number, and is expressed in symbolism by the 8 pointed star of Venus. It speaks of peace, of love, and of a spirit that rises above old hardships. Those who carry it often grow in standing as the years go by, and the good they do is remembered long afterwards. It is a number of hope and steady faith, and it brings good fortune to all who keep to an honest path and listen to their inner voice. Kindness shown by them tends to return twice over.</source>
        <comment>name 17</comment>
        <translation>Ihre Charakterzahl ist die 17&#xa0;– dies ist eine zutiefst spirituelle Zahl, deren Sinnbild der 8-zackige Stern der Venus ist. Die 17 spricht von Frieden, von Liebe und von einem Geist, der sich über alte Nöte erhebt. Wer sie trägt, gewinnt mit den Jahren oft an Ansehen, und das Gute, das er tut, bleibt noch lange in Erinnerung. Es ist eine Zahl der Hoffnung und des festen Glaubens, und sie bringt allen Glück, die einen ehrlichen Weg gehen und auf ihre innere Stimme hören. Die Freundlichkeit, die diese Menschen zeigen, kehrt meist doppelt zu ihnen zurück.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 18 - This number has a difficult symbolism to translate. It tells of a tug of war between the bright and the shadowed sides of life: quarrels close to home, rivals who wear a friendly face, and plans undone by people working out of sight. Those who carry it should be wary in love and in money, and careful when travelling over water or in bad weather. Yet the number is far from hopeless. The person who meets its trials with courage, and uses strength to protect others rather than to crush them, can turn these warnings aside. Keep clear of anger and revenge, do good quietly, keep accounts in order, and choose confidants slowly. Trust that honest work outlasts every plot, and that patience is its own shield. </source>
        <comment>name 18</comment>
        <translation>Ihre Charakterzahl ist die 18&#xa0;– die Symbolik dieser Zahl ist schwer zu deuten. Die 18 erzählt von einem Tauziehen zwischen den hellen und den dunklen Seiten des Lebens: Streit im engsten Kreis, Rivalen mit freundlichem Gesicht und Pläne, die von Menschen im Verborgenen zunichtegemacht werden. Wer sie trägt, sollte in der Liebe und in Geldfragen auf der Hut sein und auf Reisen über das Wasser oder bei schlechtem Wetter Vorsicht walten lassen. Doch hoffnungslos ist diese Zahl keineswegs. Wer ihren Prüfungen mit Mut begegnet und seine Stärke nutzt, um andere zu schützen, statt sie niederzudrücken, kann diese Warnungen abwenden. Halten Sie sich von Zorn und Rache fern, tun Sie im Stillen Gutes, halten Sie Ihre Finanzen in Ordnung, und wählen Sie Ihre Vertrauten ohne Eile. Vertrauen Sie darauf, dass ehrliche Arbeit jede Intrige überdauert und dass Geduld selbst ein Schutzschild ist.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 19 - This number is regarded as fortunate and extremely favourable. Those who carry it can expect warmth, esteem and the pleasure of seeing their plans come true, together with a bright and friendly future. Their cheer spreads to the people near them.</source>
        <comment>name 19</comment>
        <translation>Ihre Charakterzahl ist die 19&#xa0;– diese Zahl gilt als glücklich und äußerst günstig. Wer sie trägt, darf auf Wärme, Wertschätzung und die Freude hoffen, seine Pläne in Erfüllung gehen zu sehen, dazu auf eine helle und freundliche Zukunft. Seine Fröhlichkeit steckt die Menschen in seiner Nähe an.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 20 - This number is called &apos;the awakening&apos; also &apos;the judgement.&apos; It speaks of a new purpose and a call to aims larger than oneself, though it does not promise riches on its own. Those who carry it feel a strong duty towards others and are often asked to work for the good of many. Their path runs through times of delay, and they will need faith to wait while results are slow in coming. They must not lose heart, for what they build will last and be remembered. It is not a number of worldly gain, yet it brings inner reward and quiet honour. Those who carry it should listen for the moment when an old task is finished and a new one begins, and step forward without looking back.</source>
        <comment>name 20</comment>
        <translation>Ihre Charakterzahl ist die 20&#xa0;– diese Zahl wird „das Erwachen“ und auch „das Gericht“ genannt. Die 20 spricht von einer neuen Bestimmung und vom Ruf zu Zielen, die über das eigene Ich hinausgehen, verspricht für sich allein aber keinen Reichtum. Wer sie trägt, fühlt sich anderen gegenüber stark verpflichtet und wird oft gebeten, für das Wohl vieler zu wirken. Sein Weg führt durch Zeiten der Verzögerung, und er braucht Zuversicht, um zu warten, während sich Erfolge nur langsam einstellen. Er darf den Mut nicht verlieren, denn was er aufbaut, wird Bestand haben und in Erinnerung bleiben. Es ist keine Zahl des weltlichen Gewinns, doch sie schenkt inneren Lohn und stille Ehre. Wer sie trägt, sollte auf den Augenblick achten, in dem eine alte Aufgabe vollendet ist und eine neue beginnt, und dann ohne Zurückblicken voranschreiten.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 21- This number is symbolised by the picture of &apos;the universe,&apos; and it is also called &apos;the Crown of the Magi.&apos; It is a number of progress, honours and general success. Those who carry it will rise in life, though often after long toil, so that what they win is earned and lasts. They win respect in later years and find a settled place among friends. It favours plans well prepared and patiently carried out.</source>
        <comment>name 21</comment>
        <translation>Ihre Charakterzahl ist die 21&#xa0;– diese Zahl wird durch das Bild „das Universum“ symbolisiert und auch „die Krone der Magier“ genannt. Es ist eine Zahl des Fortschritts, der Ehren und des Erfolgs auf ganzer Linie. Wer sie trägt, wird im Leben aufsteigen, oft allerdings erst nach langer Mühe, sodass das Erreichte verdient ist und Bestand hat. In späteren Jahren erwirbt er Achtung und findet einen festen Platz im Kreis seiner Freunde. Die Zahl begünstigt Pläne, die gut vorbereitet und geduldig umgesetzt werden.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 22 - This number is symbolised by &apos;a Good Man blinded by the folly of others, with a knapsack on his back full of errors.&apos; Those who carry it are good at heart, but they can feel safe when they are not, and they may not see trouble until it is near. They trust freely, are easily led and can put their faith in dreams. Others may lay their own mistakes at their door. Yet the warning can be used well: if they learn to check the facts, to say no when needed, and to rely on their own good sense, the load they carry grows light and their path clears.</source>
        <comment>name 22</comment>
        <translation>Ihre Charakterzahl ist die 22&#xa0;– diese Zahl wird symbolisiert durch „einen guten Mann, der von der Torheit anderer geblendet ist und auf dem Rücken einen Ranzen voller Irrtümer trägt“. Wer sie trägt, hat ein gutes Herz, fühlt sich aber manchmal sicher, wo er es nicht ist, und bemerkt Schwierigkeiten womöglich erst, wenn sie schon nah sind. Solche Menschen vertrauen bereitwillig, lassen sich leicht lenken und setzen ihren Glauben mitunter auf Träume. Andere schieben ihnen gelegentlich die eigenen Fehler in die Schuhe. Doch die Warnung lässt sich gut nutzen: Lernen sie, die Tatsachen zu prüfen, wenn nötig Nein zu sagen und sich auf ihren eigenen gesunden Verstand zu verlassen, wird ihre Last leicht und ihr Weg frei.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 23 - This number is called &apos;the royal star of the lion.&apos; It brings success in one&apos;s plans, help from those in charge, and good fortune in most matters of life. Those who carry it have a generous and steady heart, and others gladly follow their lead.</source>
        <comment>name 23</comment>
        <translation>Ihre Charakterzahl ist die 23&#xa0;– diese Zahl wird „der königliche Stern des Löwen“ genannt. Die 23 bringt Erfolg bei den eigenen Vorhaben, Unterstützung von höherer Stelle und Glück in den meisten Lebenslagen. Wer sie trägt, hat ein großzügiges und beständiges Herz, und andere folgen gern seiner Führung.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 24 - This number is fortunate. Those who carry it gain through love, loyalty and friendship and do very well when they join forces with others. Their affairs often run smoothly when they least expect it, and a helping hand is rarely far away from them.</source>
        <comment>name 24</comment>
        <translation>Ihre Charakterzahl ist die 24&#xa0;– diese Zahl bringt Glück. Wer sie trägt, gewinnt durch Liebe, Treue und Freundschaft und hat großen Erfolg, wenn er sich mit anderen zusammentut. Seine Angelegenheiten laufen oft gerade dann reibungslos, wenn er es am wenigsten erwartet, und eine helfende Hand ist selten weit entfernt.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 25 - This is a number denoting strength gained through experience, and benefits obtained through observation of people and things. Its owners learn from every trial and come out much stronger for it. It is not always an easy path, but it is one that ends well for the patient and the watchful.</source>
        <comment>name 25</comment>
        <translation>Ihre Charakterzahl ist die 25&#xa0;– diese Zahl steht für Stärke, die aus Erfahrung erwächst, und für Vorteile, die man durch das Beobachten von Menschen und Dingen gewinnt. Wer sie trägt, lernt aus jeder Prüfung und geht deutlich gestärkt daraus hervor. Es ist nicht immer ein leichter Weg, aber einer, der für die Geduldigen und Aufmerksamen gut endet.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 26 - This number is full of the gravest warnings for the future. Those who carry it should choose partners with very great care, refuse schemes that promise too much, and weigh advice before following it. Keep your savings safe, trust your own caution, and let others take the risks you are not sure of.</source>
        <comment>name 26</comment>
        <translation>Ihre Charakterzahl ist die 26&#xa0;– diese Zahl birgt die ernstesten Warnungen für die Zukunft. Wer sie trägt, sollte Partner mit allergrößter Sorgfalt wählen, Vorhaben ablehnen, die zu viel versprechen, und Ratschläge abwägen, bevor er ihnen folgt. Legen Sie Ihre Ersparnisse sicher an, vertrauen Sie Ihrer eigenen Vorsicht, und überlassen Sie Wagnisse, bei denen Sie unsicher sind, lieber anderen.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 27 - This is a good number and is symbolised as &apos;the sceptre.&apos; Those who carry it have a clear mind and a sound judgement, and they do best when they follow their own plans and ideas rather than the advice of the crowd. Others are glad to be led by them and feel safe in their care. It favours writers, thinkers and all who make new things, and it rewards honest work well done with steady gain. Pride is its one real snare.</source>
        <comment>name 27</comment>
        <translation>Ihre Charakterzahl ist die 27&#xa0;– dies ist eine gute Zahl, und ihr Sinnbild ist „das Zepter“. Wer sie trägt, hat einen klaren Verstand und ein gesundes Urteilsvermögen und fährt am besten, wenn er seinen eigenen Plänen und Ideen folgt statt dem Rat der Menge. Andere lassen sich gern von ihm führen und fühlen sich in seiner Obhut sicher. Die Zahl begünstigt Schriftsteller, Denker und alle, die Neues erschaffen, und belohnt ehrliche, gut getane Arbeit mit stetigem Gewinn. Stolz ist ihre einzige wirkliche Falle.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 28 - This number is full of contradictions. Those it rules have real talent and great promise, yet they can lose ground through trusting the wrong people or through sudden reverses, and may have to start more than once. Lay money aside for later years, put agreements in writing, and be careful with partners. Hope and loss may take turns, but never give up; your gifts are real and will carry you again. True friends will stand by you.</source>
        <comment>name 28</comment>
        <translation>Ihre Charakterzahl ist die 28&#xa0;– diese Zahl ist voller Widersprüche. Wer unter ihr steht, hat echtes Talent und verspricht viel, kann aber an Boden verlieren, weil er den falschen Menschen vertraut oder plötzliche Rückschläge erleidet, und muss womöglich mehr als einmal neu anfangen. Legen Sie Geld für spätere Jahre zurück, halten Sie Vereinbarungen schriftlich fest, und seien Sie vorsichtig mit Partnern. Hoffnung und Verlust mögen einander abwechseln, doch geben Sie niemals auf; Ihre Gaben sind echt und werden Sie wieder tragen. Wahre Freunde werden zu Ihnen halten.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 29 - This number indicates uncertainties, treachery, and deception of others. Those who carry it should be cautious in love and in trust, weigh each promise twice, and keep their own counsel. Steady habits and a few true friends bring them safely through its unsettled seasons into quieter years.</source>
        <comment>name 29</comment>
        <translation>Ihre Charakterzahl ist die 29&#xa0;– diese Zahl weist auf Ungewissheit, Verrat und Täuschung durch andere hin. Wer sie trägt, sollte in der Liebe und beim Vertrauen vorsichtig sein, jedes Versprechen zweimal prüfen und seine Gedanken für sich behalten. Feste Gewohnheiten und einige wenige wahre Freunde bringen ihn sicher durch ihre unruhigen Zeiten in ruhigere Jahre.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 30 -This is a number of thoughtful deduction, retrospection, and mental superiority over one&apos;s fellows, but, as it seems to belong completely to the mental plane, the persons it represents are likely to put all material things on one side, not because they have to, but because they wish to do so. Those it represents are often alone with their thoughts. It can be a powerful number for those who use it well, and a dull one for those who drift. They should share their ideas freely and stay open to the warmth of family and friends.</source>
        <comment>name 30</comment>
        <translation>Ihre Charakterzahl ist die 30&#xa0;– dies ist eine Zahl des besonnenen Schlussfolgerns, der Rückschau und der geistigen Überlegenheit über die Mitmenschen. Da sie jedoch ganz der geistigen Ebene anzugehören scheint, neigen die Menschen, für die sie steht, dazu, alles Materielle beiseitezuschieben, nicht weil sie es müssen, sondern weil sie es so wollen. Oft sind diese Menschen mit ihren Gedanken allein. Wer sie gut zu nutzen weiß, für den kann sie eine machtvolle Zahl sein; wer sich treiben lässt, für den bleibt sie blass. Solche Menschen sollten ihre Ideen großzügig teilen und offen bleiben für die Wärme von Familie und Freunden.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 31- The person that this number represents is self contained, lonely, and isolated from his/her fellows. Loyal friends, patience and a little openness will help them along.</source>
        <comment>name 31</comment>
        <translation>Ihre Charakterzahl ist die 31&#xa0;– der Mensch, für den diese Zahl steht, ist in sich gekehrt, einsam und von seinen Mitmenschen abgesondert. Treue Freunde, Geduld und ein wenig Offenheit helfen ihm weiter.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 32 - This number has a magical power. Those who carry it work well with others and often bring people together for a common aim. They prosper when they hold to their own judgement, but they suffer when they let the stubbornness or folly of others rule their lives. Keep your own plans close, your mind firm and your word good, and this number will reward you richly.</source>
        <comment>name 32</comment>
        <translation>Ihre Charakterzahl ist die 32&#xa0;– diese Zahl besitzt eine magische Kraft. Wer sie trägt, arbeitet gut mit anderen und vereint oft Menschen für ein gemeinsames Ziel. Solche Menschen haben Erfolg, wenn sie an ihrem eigenen Urteil festhalten, leiden aber, wenn sie ihr Leben von der Sturheit oder Torheit anderer bestimmen lassen. Behalten Sie Ihre Pläne für sich, bleiben Sie standhaft im Denken und halten Sie Ihr Wort, dann wird diese Zahl Sie reich belohnen.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 37 - This number has a distinct potency of its own. It stands for happy friendships in love and in partnership of every kind. Those who carry it are fortunate in their ties with others and gain through the help of friends. It is a kind and gentle number, bringing harmony and warmth.</source>
        <comment>name 37</comment>
        <translation>Ihre Charakterzahl ist die 37&#xa0;– diese Zahl hat eine ganz eigene, ausgeprägte Kraft. Die 37 steht für glückliche Freundschaften in der Liebe und in Partnerschaften jeder Art. Wer sie trägt, hat Glück in seinen Beziehungen zu anderen und gewinnt durch die Hilfe von Freunden. Es ist eine freundliche und sanfte Zahl, die Harmonie und Wärme bringt.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 43 - This is an unfortunate number. Plans made with care may still go astray, and trials may arrive in clusters. Those who carry it must be prudent and patient, lean on true friends, and never lose hope.</source>
        <comment>name 43</comment>
        <translation>Ihre Charakterzahl ist die 43&#xa0;– dies ist eine Unglückszahl. Auch sorgfältig geschmiedete Pläne können fehlschlagen, und Prüfungen kommen mitunter gehäuft. Wer sie trägt, muss klug und geduldig sein, sich auf wahre Freunde stützen und darf niemals die Hoffnung verlieren.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 51 - This number has a very powerful potency of its own. Those who carry it have the spirit of a leader and may rise quickly in whatever they take up, chiefly in public service. Yet they must stay alert, guard their safety, and choose their friends with care, for success draws rivals as well as admirers. Calm courage serves them best.</source>
        <comment>name 51</comment>
        <translation>Ihre Charakterzahl ist die 51&#xa0;– diese Zahl besitzt eine sehr starke, ganz eigene Kraft. Wer sie trägt, ist eine Führungsnatur und kann in allem, was er anpackt, rasch aufsteigen, vor allem im öffentlichen Dienst. Doch er muss wachsam bleiben, auf seine Sicherheit achten und seine Freunde mit Bedacht wählen, denn Erfolg zieht Rivalen ebenso an wie Bewunderer. Ruhiger Mut dient ihm am besten.</translation>
    </message>
    <message>
        <source>Please Enter Your Full Name For Better Calculations</source>
        <comment>suggestion full</comment>
        <translation>Bitte geben Sie für genauere Berechnungen Ihren vollständigen Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Short Name For Better Calculations</source>
        <comment>suggestion short</comment>
        <translation>Bitte geben Sie für genauere Berechnungen eine kürzere Form Ihres Namens ein</translation>
    </message>
    <message>
        <source>From 21st July to 28th August And From 21st March to 28th April</source>
        <comment>birth 1 periods</comment>
        <translation>Vom 21. Juli bis 28. August und vom 21. März bis 28. April</translation>
    </message>
    <message>
        <source>All shades of Gold, Yellows and Bronze to Golden Brown</source>
        <comment>birth 1 colours</comment>
        <translation>Alle Gold-, Gelb- und Bronzetöne bis hin zu Goldbraun</translation>
    </message>
    <message>
        <source>Sunday and Monday</source>
        <comment>birth 1 days</comment>
        <translation>Sonntag und Montag</translation>
    </message>
    <message>
        <source>Topaz, Amber, Yellow Diamond and all stones of these colours</source>
        <comment>birth 1 jewels</comment>
        <translation>Topas, Bernstein, gelber Diamant und alle Steine in diesen Farben</translation>
    </message>
    <message>
        <source>A person born under the birth number of 1, or any of its series, has the underlying principles of being in his or her work creative, inventive, strongly individual, definite in his or her views, and in consequence more or less obstinate and determined in all they as individuals undertake, more especially if they happen to be born between 21st July and 28th August or from 21st March to 28th April. They like to lead rather than follow, and they are happiest when a task carries their own mark. Ideas come to them quickly, and they have the drive to turn those ideas into something real. Their weakness is impatience: they may push ahead before others are ready, or brush aside good advice because it was not their own. Learning to listen will double their strength. They are generous with praise for the work of others. In money they do best when they build slowly and avoid risky shortcuts. Rest matters for them more than they admit, so they should guard their health.</source>
        <comment>birth 1 dob</comment>
        <translation>Ein Mensch mit der Geburtszahl 1 oder einer Zahl ihrer Reihe ist im Grunde seines Wesens schöpferisch, erfinderisch und ausgeprägt eigenständig in seiner Arbeit, hat feste Ansichten und ist folglich mehr oder weniger eigensinnig und entschlossen in allem, was er unternimmt, ganz besonders, wenn er zwischen dem 21. Juli und dem 28. August oder zwischen dem 21. März und dem 28. April geboren ist. Solche Menschen führen lieber, als zu folgen, und sind am glücklichsten, wenn eine Aufgabe ihre eigene Handschrift trägt. Ideen fliegen ihnen rasch zu, und sie haben den nötigen Antrieb, diese Ideen in etwas Greifbares zu verwandeln. Ihre Schwäche ist die Ungeduld: Mitunter preschen sie vor, bevor andere so weit sind, oder wischen einen guten Rat beiseite, weil er nicht von ihnen selbst stammt. Wenn sie lernen zuzuhören, verdoppelt sich ihre Stärke. Mit Lob für die Arbeit anderer sind sie großzügig. In Gelddingen fahren sie am besten, wenn sie langsam aufbauen und riskante Abkürzungen meiden. Ruhe ist für sie wichtiger, als sie zugeben, deshalb sollten sie auf ihre Gesundheit achten.</translation>
    </message>
    <message>
        <source>From 20th June to 27th July</source>
        <comment>birth 2 periods</comment>
        <translation>Vom 20. Juni bis 27. Juli</translation>
    </message>
    <message>
        <source>All shades of green, from the darkest to the lightest, also cream and white,  but as far as possible, avoid all dark colours, especially black, purple and dark red.</source>
        <comment>birth 2 colours</comment>
        <translation>Alle Grüntöne, vom dunkelsten bis zum hellsten, außerdem Creme und Weiß, doch meiden Sie nach Möglichkeit alle dunklen Farben, besonders Schwarz, Purpur und Dunkelrot.</translation>
    </message>
    <message>
        <source>Sunday, Monday and Friday</source>
        <comment>birth 2 days</comment>
        <translation>Sonntag, Montag und Freitag</translation>
    </message>
    <message>
        <source>Purples, Moonstones, Pale Green Stones</source>
        <comment>birth 2 jewels</comment>
        <translation>Purpurne Steine, Mondsteine, blassgrüne Steine</translation>
    </message>
    <message>
        <source>Number 2 persons are gentle by nature, imaginative, artistic, and romantic. They sense the moods of others quickly and often know what is needed before a word is spoken. Their minds are full of pictures and plans, and they bring grace and taste to whatever they touch; music, poetry and every gentle art come easily to them. They are kind friends and faithful partners, yet they may dream of a thing for a long time before taking the first step. Their fortunes improve when they join with someone practical who can help them carry a plan through. Worry drains their strength more than hard work does, so quiet surroundings, a settled home and regular rest keep them well. In love they are tender and devoted. Kind words mean more to them than they admit. Their advice to themselves should be simple: trust your gifts, finish what you begin, and let your gentleness be a source of courage.</source>
        <comment>birth 2 dob</comment>
        <translation>Menschen mit der Geburtszahl 2 sind von Natur aus sanft, fantasievoll, künstlerisch veranlagt und romantisch. Die Stimmungen anderer erfassen sie rasch, und oft wissen sie, was gebraucht wird, noch bevor ein Wort gefallen ist. In ihrem Kopf wimmelt es von Bildern und Plänen, und allem, was sie anfassen, verleihen sie Anmut und Geschmack; Musik, Dichtung und alle sanften Künste fallen ihnen leicht. Als Freunde sind sie herzlich, als Partner treu, doch mitunter träumen sie lange von einer Sache, ehe sie den ersten Schritt tun. Das Glück wendet sich für sie zum Besseren, wenn sie sich mit jemandem zusammentun, der praktisch denkt und ihnen hilft, einen Plan auch durchzuziehen. Sorgen zehren mehr an ihren Kräften als harte Arbeit, deshalb halten eine ruhige Umgebung, ein festes Zuhause und regelmäßige Ruhe sie gesund. In der Liebe sind sie zärtlich und hingebungsvoll. Freundliche Worte bedeuten ihnen mehr, als sie zugeben. Für sich selbst sollten sie sich an einen einfachen Rat halten: den eigenen Gaben vertrauen, vollenden, was man beginnt, und die eigene Sanftmut zu einer Quelle des Mutes machen.</translation>
    </message>
    <message>
        <source>From 19th February to March  20th-27th And From 21st November to December 20th-27th</source>
        <comment>birth 3 periods</comment>
        <translation>Vom 19. Februar bis 20.–27. März und vom 21. November bis 20.–27. Dezember</translation>
    </message>
    <message>
        <source>Any shade of Mauve, Violet or Purple. All shades of Blue, Crimson and Rose are also favourable.</source>
        <comment>birth 3 colours</comment>
        <translation>Alle Malven-, Violett- und Purpurtöne. Auch alle Blau-, Karmesin- und Rosétöne sind günstig.</translation>
    </message>
    <message>
        <source>Thursday, Friday and Tuesday</source>
        <comment>birth 3 days</comment>
        <translation>Donnerstag, Freitag und Dienstag</translation>
    </message>
    <message>
        <source>Amethyst </source>
        <comment>birth 3 jewels</comment>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Persons having a 3 for their birth number are decidedly ambitious; they are never satisfied by being in subordinate positions; their aim is to rise in the world, to have control and authority over others. They work hard and steadily, and they are not afraid of responsibility. Order and discipline come naturally to them, and they do well in positions of trust, in teaching or in any work where they can organise others. They are proud and independent, and they do not like to be under obligation to anyone. This pride can make them seem stern, and they may lose friends through a careless word; if they soften their manner, they gain wide support. In money matters they are usually careful and sensible. They should beware of taking on too much at once, for they tend to carry the load of others as well as their own. Their favourable days are Thursday, Friday and Tuesday, and plans begun in their good seasons tend to succeed. Rest and gentle exercise keep them well.</source>
        <comment>birth 3 dob</comment>
        <translation>Menschen mit der Geburtszahl 3 sind ausgesprochen ehrgeizig; mit untergeordneten Stellungen geben sie sich nie zufrieden; ihr Ziel ist es, in der Welt aufzusteigen und Macht und Autorität über andere zu erlangen. Hart und beständig arbeiten sie, und Verantwortung schreckt sie nicht. Ordnung und Disziplin liegen ihnen im Blut, und sie bewähren sich in Vertrauensstellungen, im Lehrberuf oder in jeder Arbeit, bei der sie andere anleiten können. Stolz und unabhängig, wie sie sind, stehen sie ungern in jemandes Schuld. Dieser Stolz kann sie streng wirken lassen, und durch ein unbedachtes Wort verlieren sie mitunter Freunde; geben sie sich milder, gewinnen sie breite Unterstützung. In Geldangelegenheiten sind sie meist umsichtig und vernünftig. Hüten sollten sie sich davor, zu viel auf einmal zu übernehmen, denn sie neigen dazu, neben ihrer eigenen Last auch die anderer zu tragen. Ihre günstigen Tage sind Donnerstag, Freitag und Dienstag, und Vorhaben, die sie in ihren guten Zeiten beginnen, gelingen meist. Ruhe und maßvolle Bewegung halten sie gesund.</translation>
    </message>
    <message>
        <source>From 21st June to July 20th-27th And From 22nd July to the end of August</source>
        <comment>birth 4 periods</comment>
        <translation>Vom 21. Juni bis 20.–27. Juli und vom 22. Juli bis Ende August</translation>
    </message>
    <message>
        <source>All half-shades, half-tones or Electric colours. Electric Blues and Grays seem the best of all.</source>
        <comment>birth 4 colours</comment>
        <translation>Alle Zwischentöne, Halbtöne oder „elektrischen“ Farben. Elektroblau und -grau scheinen am allerbesten zu passen.</translation>
    </message>
    <message>
        <source>Saturday, Sunday And Monday</source>
        <comment>birth 4 days</comment>
        <translation>Samstag, Sonntag und Montag</translation>
    </message>
    <message>
        <source>Sapphire (light or dark)</source>
        <comment>birth 4 jewels</comment>
        <translation>Saphir (hell oder dunkel)</translation>
    </message>
    <message>
        <source>Number 4 people have a distinct character of their own. They look at the world from an angle of their own and often notice what others overlook. Fresh methods appeal to them, and in their work they are willing to try what has not been tried. They do not make friends easily, yet the friends they make stay for life. They are loyal, practical and hard working, and they are at their best with a clear task and the freedom to do it their own way. Money may come slowly, and they should handle it with care, for they can spend on others more than they can afford. Beneath a firm surface they are sensitive and feel slights deeply, though they rarely show it. Their path is seldom easy, but it is honest and leads to quiet respect. They should trust their own judgement, keep patience in hard times, and let others see the warmth they hold back. A little humour eases their stiff ways and wins allies. Their lucky days are Saturday, Sunday and Monday.</source>
        <comment>birth 4 dob</comment>
        <translation>Menschen mit der Geburtszahl 4 haben einen ganz eigenen, ausgeprägten Charakter. Die Welt betrachten sie aus ihrem eigenen Blickwinkel, und oft bemerken sie, was anderen entgeht. Neue Methoden reizen sie, und bei ihrer Arbeit wagen sie gern, was noch niemand versucht hat. Freundschaften schließen sie nicht leicht, doch die Freunde, die sie gewinnen, bleiben ein Leben lang. Treu, praktisch veranlagt und fleißig, wie sie sind, leisten sie am meisten, wenn sie eine klare Aufgabe haben und die Freiheit, sie auf ihre eigene Art zu erledigen. Geld kommt womöglich nur langsam, und sie sollten sorgsam damit umgehen, denn sie geben leicht mehr für andere aus, als sie sich leisten können. Unter einer festen Schale sind sie empfindsam und nehmen sich Kränkungen sehr zu Herzen, auch wenn sie es selten zeigen. Leicht ist ihr Weg selten, aber er ist ehrlich und führt zu stiller Anerkennung. Wichtig für sie: dem eigenen Urteil vertrauen, in schweren Zeiten geduldig bleiben und andere die Wärme spüren lassen, die sie sonst zurückhalten. Ein wenig Humor lockert ihre steife Art und gewinnt ihnen Verbündete. Ihre Glückstage sind Samstag, Sonntag und Montag.</translation>
    </message>
    <message>
        <source>From 21st May to June 20th-27th And From 21st August to September 20th-27th</source>
        <comment>birth 5 periods</comment>
        <translation>Vom 21. Mai bis 20.–27. Juni und vom 21. August bis 20.–27. September</translation>
    </message>
    <message>
        <source>All shades of Light Gray, White and Glistening materials. Avoid dark colours.</source>
        <comment>birth 5 colours</comment>
        <translation>Alle hellen Grautöne, Weiß und schimmernde Stoffe. Meiden Sie dunkle Farben.</translation>
    </message>
    <message>
        <source>Wednesday And Friday</source>
        <comment>birth 5 days</comment>
        <translation>Mittwoch und Freitag</translation>
    </message>
    <message>
        <source>Diamond and all glittering and shimmering things; also ornaments made of Platinum or Silver.</source>
        <comment>birth 5 jewels</comment>
        <translation>Diamant und alles, was glitzert und schimmert; auch Schmuck aus Platin oder Silber.</translation>
    </message>
    <message>
        <source>The number 5 people make friends easily and get on with almost everyone. They are quick in thought and in speech, lively company, and eager for every new experience. Variety suits them, and they grow restless when life becomes too settled. Ideas come to them easily, and they often find ways to earn from plans that others would not think of. Their danger lies in doing too many things at once and in spending their energy before a task is finished. They should learn to choose, to finish what they begin, and to save for quieter days. They are generous and warm, though they may find it hard to stay with one place or one plan. They gain through trade, writing, speaking and any work that brings them among people. Too much rush can strain their nerves, so they should keep regular hours and take time to be quiet. When they slow down, their best work follows. Music and talk cheer them. Their lucky days are Wednesday and Friday, and light colours suit them best.</source>
        <comment>birth 5 dob</comment>
        <translation>Menschen mit der Geburtszahl 5 schließen leicht Freundschaften und kommen mit fast jedem gut aus. Sie denken und sprechen schnell, sind lebhaft und unterhaltsam und auf jede neue Erfahrung begierig. Abwechslung tut ihnen gut, und sie werden unruhig, wenn das Leben allzu geregelt verläuft. Ideen kommen ihnen mühelos, und oft finden sie Wege, mit Plänen Geld zu verdienen, auf die andere nie kämen. Ihre Gefahr liegt darin, zu viele Dinge auf einmal zu tun und ihre Kraft zu verbrauchen, bevor eine Aufgabe erledigt ist. Für sie gilt es, sich entscheiden zu lernen, zu Ende zu bringen, was sie beginnen, und für ruhigere Tage zu sparen. Großzügig und herzlich sind sie, auch wenn es ihnen schwerfallen mag, bei einem Ort oder einem Plan zu bleiben. Gewinn bringen ihnen Handel, Schreiben, Reden und jede Arbeit, die sie unter Menschen führt. Zu viel Hast kann an ihren Nerven zehren, deshalb sollten sie auf einen geregelten Tagesablauf achten und sich Zeiten der Stille gönnen. Sobald sie einen Gang zurückschalten, gelingt ihnen ihre beste Arbeit. Musik und Gespräche heitern sie auf. Ihre Glückstage sind Mittwoch und Freitag, und helle Farben stehen ihnen am besten.</translation>
    </message>
    <message>
        <source>From 20th April to May 20th-27th And From 21st September to October 20th-27th</source>
        <comment>birth 6 periods</comment>
        <translation>Vom 20. April bis 20.–27. Mai und vom 21. September bis 20.–27. Oktober</translation>
    </message>
    <message>
        <source>All shades of Blue, from the lightest to the darkest. Also all shades of Rose or Pink. Avoid Black or Dark Purple.</source>
        <comment>birth 6 colours</comment>
        <translation>Alle Blautöne, vom hellsten bis zum dunkelsten. Außerdem alle Rosé- und Pinktöne. Meiden Sie Schwarz oder dunklen Purpur.</translation>
    </message>
    <message>
        <source>Tuesday , Thursday And Friday</source>
        <comment>birth 6 days</comment>
        <translation>Dienstag, Donnerstag und Freitag</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <comment>birth 6 jewels</comment>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>The number 6 people are extremely magnetic; they attract others to them and they are loved and often worshipped by those under them. They love beauty and harmony in every form and make their homes warm and welcoming. They are loyal friends and devoted partners, and they will go to any lengths for those they care about. Art, music and comfort appeal to them, and they have a gift for putting others at ease. They dislike quarrels and will give way for the sake of peace, though once their minds are made up they hold firm. They are often lucky in money, yet they may spend freely on pleasure and on gifts, so they should keep some savings aside. Their warmth draws many people to them, and they should choose with care whom they trust. They do well in work that serves or pleases others. Their health is usually good, but they should take care with rich food and with the strain of worrying over others. Their lucky days are Tuesday, Thursday and Friday, and blue suits them well.</source>
        <comment>birth 6 dob</comment>
        <translation>Menschen mit der Geburtszahl 6 besitzen eine außerordentliche Anziehungskraft; andere fühlen sich zu ihnen hingezogen, und wer unter ihnen steht, liebt und verehrt sie oft regelrecht. Schönheit und Harmonie lieben sie in jeder Form, und ihr Zuhause machen sie warm und einladend. Als Freunde sind sie treu, als Partner hingebungsvoll, und für die Menschen, die ihnen am Herzen liegen, tun sie alles. Kunst, Musik und Behaglichkeit sprechen sie an, und sie haben die Gabe, anderen die Befangenheit zu nehmen. Streit ist ihnen zuwider, und um des lieben Friedens willen geben sie nach, doch haben sie sich einmal entschieden, bleiben sie fest. In Gelddingen haben sie oft Glück, geben aber gern großzügig für Vergnügen und Geschenke aus, deshalb sollten sie etwas zurücklegen. Ihre Wärme zieht viele Menschen an, und sie sollten sorgfältig wählen, wem sie vertrauen. Gut aufgehoben sind sie in Berufen, in denen sie anderen dienen oder Freude bereiten. Ihre Gesundheit ist meist gut, doch sollten sie sich vor zu reichhaltigem Essen in Acht nehmen und sich nicht von Sorgen um andere aufreiben lassen. Ihre Glückstage sind Dienstag, Donnerstag und Freitag, und Blau steht ihnen gut.</translation>
    </message>
    <message>
        <source>From 21st June to the end of July</source>
        <comment>birth 7 periods</comment>
        <translation>Vom 21. Juni bis Ende Juli</translation>
    </message>
    <message>
        <source>All shades of Green. Also White And Yellow. Avoid all dark colours.</source>
        <comment>birth 7 colours</comment>
        <translation>Alle Grüntöne. Außerdem Weiß und Gelb. Meiden Sie alle dunklen Farben.</translation>
    </message>
    <message>
        <source>Sunday And  Monday</source>
        <comment>birth 7 days</comment>
        <translation>Sonntag und Montag</translation>
    </message>
    <message>
        <source>Moonstones And Pearls.</source>
        <comment>birth 7 jewels</comment>
        <translation>Mondsteine und Perlen.</translation>
    </message>
    <message>
        <source>The number 7 people are very independent, original and have strongly marked individuality. They think for themselves and like to find their own way through life. Many of them are drawn to the quieter questions of life and often see beneath the surface of events. Some part of their lives may be spent far from where they began. They are often gifted writers, painters or thinkers, with a dreamy and poetic turn of mind. They do not care much for money for its own sake, and this can leave them short at times, so they should plan ahead and put some savings aside. They make good friends, though they keep a part of themselves private. They do best in calm surroundings and should avoid crowded and noisy places that tire them. Long walks and time by the water restore them. Their intuition is strong and often proves right, and they should learn to trust it. They should take care not to drift, and give their fine ideas a firm form. Their lucky days are Sunday and Monday.</source>
        <comment>birth 7 dob</comment>
        <translation>Menschen mit der Geburtszahl 7 sind sehr unabhängig und originell und haben eine stark ausgeprägte Individualität. Eigenständig im Denken, gehen sie gern ihren eigenen Weg durchs Leben. Viele von ihnen fühlen sich zu den stilleren Fragen des Lebens hingezogen und blicken oft unter die Oberfläche der Dinge. Einen Teil ihres Lebens verbringen sie womöglich fern von dem Ort, an dem sie ihren Anfang nahmen. Oft sind sie begabte Schriftsteller, Maler oder Denker mit einem träumerischen, poetischen Naturell. Geld um seiner selbst willen bedeutet ihnen wenig, und so kann es bei ihnen zeitweise knapp werden; deshalb sollten sie vorausplanen und etwas zurücklegen. Als Freunde sind sie verlässlich, doch einen Teil ihrer selbst behalten sie für sich. Am wohlsten fühlen sie sich in ruhiger Umgebung und sollten volle, laute Orte meiden, die sie ermüden. Lange Spaziergänge und Zeit am Wasser geben ihnen neue Kraft. Ihre Intuition ist stark und behält oft recht, und sie sollten lernen, ihr zu vertrauen. Wichtig ist, dass sie sich nicht treiben lassen und ihren schönen Ideen eine feste Form geben. Ihre Glückstage sind Sonntag und Montag.</translation>
    </message>
    <message>
        <source>From  21st December to January 20th-27th And From that date to February 19th-26th</source>
        <comment>birth 8 periods</comment>
        <translation>Vom 21. Dezember bis 20.–27. Januar und von da an bis 19.–26. Februar</translation>
    </message>
    <message>
        <source>All shades of Dark Gray, Black, Dark Blue and Purple.</source>
        <comment>birth 8 colours</comment>
        <translation>Alle Töne von Dunkelgrau, Schwarz, Dunkelblau und Purpur.</translation>
    </message>
    <message>
        <source>Saturday, Sunday And Monday</source>
        <comment>birth 8 days</comment>
        <translation>Samstag, Sonntag und Montag</translation>
    </message>
    <message>
        <source>Amethyst, Dark Toned Sapphire, Black Pearl And Black Diamond.</source>
        <comment>birth 8 jewels</comment>
        <translation>Amethyst, dunkler Saphir, schwarze Perle und schwarzer Diamant.</translation>
    </message>
    <message>
        <source>Number 8 people are invariably much misunderstood in their lives and perhaps for this reason they feel intensely lonely at heart. Yet beneath a reserved manner they have warm hearts and a strong sense of duty. They are serious, steady and deep in feeling, and they can carry heavy loads without complaint. They may meet delays early in life, but their patience and will to keep going bring them success in the end. They often rise to positions of weight and trust, and their word can be relied upon. They should beware of gloom and of shutting others out, and let their friends see the kindness under their quiet manner. In money they are careful and can build up savings over time. Fresh air, light food and regular rest keep them well. Their loyalty is treasured by friends. They should look for bright company and cheerful work, and make time for simple pleasures. Their lucky days are Saturday, Sunday and Monday, and the later part of their lives is often their happiest.</source>
        <comment>birth 8 dob</comment>
        <translation>Menschen mit der Geburtszahl 8 werden ihr Leben lang viel missverstanden, und vielleicht fühlen sie sich gerade deshalb im Innersten zutiefst einsam. Doch hinter ihrer zurückhaltenden Art verbergen sich ein warmes Herz und ein ausgeprägtes Pflichtgefühl. Ernst, beständig und tief empfindend, wie sie sind, können sie schwere Lasten tragen, ohne zu klagen. Früh im Leben stoßen sie womöglich auf Verzögerungen, doch ihre Geduld und ihr Durchhaltewille bringen ihnen am Ende Erfolg. Oft steigen sie in Stellungen von Gewicht und Vertrauen auf, und auf ihr Wort ist Verlass. Vor Schwermut und davor, andere auszuschließen, sollten sie sich hüten und ihre Freunde die Güte sehen lassen, die unter ihrer stillen Art liegt. Mit Geld gehen sie sorgsam um und können mit der Zeit Ersparnisse aufbauen. Frische Luft, leichte Kost und regelmäßige Ruhe halten sie gesund. Ihre Treue wird von Freunden sehr geschätzt. Heitere Gesellschaft und fröhliche Arbeit tun ihnen gut, und sie sollten sich Zeit für einfache Freuden nehmen. Ihre Glückstage sind Samstag, Sonntag und Montag, und die zweite Hälfte ihres Lebens ist oft die glücklichste.</translation>
    </message>
    <message>
        <source>From 21st March to April 19th-26th And From 21st October to November 20th-27th</source>
        <comment>birth 9 periods</comment>
        <translation>Vom 21. März bis 19.–26. April und vom 21. Oktober bis 20.–27. November</translation>
    </message>
    <message>
        <source>All shades of Crimson or Red. Also all tones of Rose And Pink.</source>
        <comment>birth 9 colours</comment>
        <translation>Alle Karmesin- und Rottöne. Außerdem alle Rosé- und Pinktöne.</translation>
    </message>
    <message>
        <source>Tuesday , Thursday And Friday</source>
        <comment>birth 9 days</comment>
        <translation>Dienstag, Donnerstag und Freitag</translation>
    </message>
    <message>
        <source>Ruby, Garnet And Bloodstone.</source>
        <comment>birth 9 jewels</comment>
        <translation>Rubin, Granat und Heliotrop (Blutjaspis).</translation>
    </message>
    <message>
        <source>Number 9 persons are fighters in all they attempt in life. They have great courage and a strong will, and they do not give up easily. Difficulties seem only to make them more determined, and they often win where others fail. They are energetic and active, and they like to take charge of affairs. They are honest and direct, and they have little patience with deceit or with half-hearted work. A quick temper can cause them trouble, and they should learn to count to ten before they speak in anger. They are loyal and protective towards those they love, and they make brave friends in hard times. They should rest before they are worn out and learn to forgive quickly. Their health needs care, and they should not rush headlong into risks. In money they do well through their own effort, though they may spend freely. They should seek peace at home and with their family. Their lucky days are Tuesday, Thursday and Friday, and red suits them well. Patience will be their best weapon.</source>
        <comment>birth 9 dob</comment>
        <translation>Menschen mit der Geburtszahl 9 sind Kämpfer in allem, was sie im Leben angehen. Mit großem Mut und starkem Willen ausgestattet, geben sie nicht leicht auf. Schwierigkeiten scheinen sie nur noch entschlossener zu machen, und oft siegen sie, wo andere scheitern. Voller Tatkraft nehmen sie die Dinge gern selbst in die Hand. Ehrlich und direkt, wie sie sind, haben sie wenig Geduld mit Täuschung oder halbherziger Arbeit. Ein aufbrausendes Temperament kann ihnen Ärger einbringen, und sie sollten lernen, bis zehn zu zählen, bevor sie im Zorn sprechen. Denen, die sie lieben, sind sie treu und beschützend zugetan, und in schweren Zeiten sind sie tapfere Freunde. Ruhe sollten sie sich gönnen, bevor sie erschöpft sind, und lernen, rasch zu vergeben. Ihre Gesundheit braucht Pflege, und sie sollten sich nicht kopfüber in Wagnisse stürzen. In Gelddingen kommen sie durch eigene Anstrengung gut voran, auch wenn sie womöglich großzügig ausgeben. Zu Hause und in der Familie sollten sie Frieden suchen. Ihre Glückstage sind Dienstag, Donnerstag und Freitag, und Rot steht ihnen gut. Geduld wird ihre beste Waffe sein.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please Note</source>
        <translation>Bitte beachten</translation>
    </message>
    <message>
        <source>REFERENCES</source>
        <translation>QUELLEN</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Some References Have Been Made To &apos;%1&apos;</source>
        <translation>Einige Angaben stützen sich auf
„%1“</translation>
    </message>
</context>
<context>
    <name>frmAboutNumero</name>
    <message>
        <source>What Is Numerology?</source>
        <translation>Was ist Numerologie?</translation>
    </message>
    <message>
        <source>Numerology - The Science Of Numbers</source>
        <translation>Numerologie – die Wissenschaft der Zahlen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>frmCommentsBugs</name>
    <message>
        <source>Comments And Bug Reports - Velmora 2.0</source>
        <translation>Anmerkungen und Fehler - Velmora 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Do You Have Any Comments?</source>
        <translation>Haben Sie Anmerkungen?</translation>
    </message>
    <message>
        <source>Have You Found A Bug?</source>
        <translation>Haben Sie einen Fehler gefunden?</translation>
    </message>
</context>
<context>
    <name>frmEntry</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Data Entry Form - Velmora 2.0 </source>
        <translation>Eingabeformular - Velmora 2.0 </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date Of Birth Information</source>
        <translation>Angaben zum Geburtsdatum</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year Of Birth Is Not Necessary</source>
        <translation>Das Geburtsjahr ist nicht nötig</translation>
    </message>
    <message>
        <source>&amp;Predict</source>
        <translation>&amp;Vorhersagen</translation>
    </message>
    <message>
        <source>Please enter your name here</source>
        <translation>Bitte geben Sie hier Ihren Namen ein</translation>
    </message>
    <message>
        <source>Please enter your date of birth information here</source>
        <translation>Bitte geben Sie hier Ihr Geburtsdatum ein</translation>
    </message>
</context>
<context>
    <name>frmError</name>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>&amp;Enter Name</source>
        <translation>&amp;Neu eingeben</translation>
    </message>
</context>
<context>
    <name>frmPrediction</name>
    <message>
        <source>Predictions - Velmora 2.0</source>
        <translation>Vorhersagen - Velmora 2.0</translation>
    </message>
    <message>
        <source>Predictions Based On Your Name</source>
        <translation>Vorhersagen zu Ihrem Namen</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Your Birth Number (Lucky Number)</source>
        <translation>Ihre Geburtszahl (Glückszahl)</translation>
    </message>
    <message>
        <source>Your Lucky Colours</source>
        <translation>Ihre Glücksfarben</translation>
    </message>
    <message>
        <source>Your Lucky Days</source>
        <translation>Ihre Glückstage</translation>
    </message>
    <message>
        <source>Your Lucky Jewels/Stones</source>
        <translation>Ihre Glücksjuwelen/-steine</translation>
    </message>
    <message>
        <source>Your Best Periods In The Year</source>
        <translation>Ihre besten Zeiten im Jahr</translation>
    </message>
    <message>
        <source>Predictions Based On Your Date Of Birth</source>
        <translation>Vorhersagen zu Ihrem Geburtsdatum</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Click Here To Close This Window</source>
        <translation>Klicken Sie hier, um dieses Fenster zu schließen</translation>
    </message>
</context>
</TS>

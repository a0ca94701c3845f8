<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AwaitedPaste</name>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>This text is longer than the box can hold, at most %1 characters. Nothing was changed.</source>
        <translation>Ce texte est plus long que ce que le champ peut contenir (%1 caractères au plus). Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>A white pentagram on black</source>
        <translation>Un pentagramme blanc sur fond noir</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>velmora: no display to show its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or set DISPLAY to an X server such as :0</source>
        <translation>velmora&#xa0;: aucun affichage disponible pour les fenêtres du programme (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)&#xa0;; lancez le programme depuis une session de bureau, ou faites pointer DISPLAY vers un serveur X, par exemple :0</translation>
    </message>
    <message>
        <source>velmora: cannot open its windows on the display named (%1); check that the desktop session or X server is running, or name another display</source>
        <translation>velmora&#xa0;: impossible d’ouvrir les fenêtres du programme sur l’affichage indiqué (%1)&#xa0;; vérifiez que la session de bureau ou le serveur X est en marche, ou indiquez un autre affichage</translation>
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
        <translation>Ce logiciel est votre numérologue personnel. À partir <byte value="xd"/>
du nom et de la date de naissance que vous saisissez, <byte value="xd"/>
il peut prédire vos nombres porte-bonheur, vos <byte value="xd"/>
couleurs porte-bonheur, vos jours de chance, les <byte value="xd"/>
pierres ou gemmes qui vous vont le mieux et les <byte value="xd"/>
périodes favorables de votre année, avec en prime un <byte value="xd"/>
soupçon d’astrologie. Essayez-le d’abord avec votre <byte value="xd"/>
propre nom, puis avec ceux de tous vos amis. Vous <byte value="xd"/>
pouvez l’utiliser aussi longtemps et aussi souvent qu’il <byte value="xd"/>
vous plaira. <byte value="xd"/>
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
        <translation>Ce logiciel est fourni «&#xa0;tel quel&#xa0;», sans <byte value="xd"/>
aucune garantie, expresse ou implicite. <byte value="xd"/>
L’auteur ne donne aucune garantie de <byte value="xd"/>
quelque nature que ce soit pour ce <byte value="xd"/>
programme, son contenu ou sa conception, <byte value="xd"/>
et ne saurait être tenu responsable de quoi <byte value="xd"/>
que ce soit qui découlerait de son <byte value="xd"/>
utilisation. Vous pouvez diffuser librement <byte value="xd"/>
ce programme et en faire autant de copies <byte value="xd"/>
que vous le souhaitez, mais vous n’avez <byte value="xd"/>
pas le droit de le vendre, ni aucune de ses <byte value="xd"/>
parties, dans un but lucratif quel qu’il soit. <byte value="xd"/>
Quiconque le vendrait malgré tout doit <byte value="xd"/>
savoir que les nombres veillent&#xa0;: un tel acte <byte value="xd"/>
attire un mauvais karma, et le vendeur <byte value="xd"/>
risque de voir ses jours de chance se faire <byte value="xd"/>
bien rares&#xa0;! <byte value="xd"/>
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
        <translation>La numérologie est l’étude des nombres et de leur influence sur notre vie. Ses <byte value="xd"/>
racines plongent loin dans le passé, et bien des systèmes en usage aujourd’hui <byte value="xd"/>
remontent surtout à Pythagore, le philosophe de la Grèce antique. <byte value="xd"/>
<byte value="xd"/>
Les numérologues se servent des nombres pour choisir le moment propice aux <byte value="xd"/>
grandes étapes de la vie&#xa0;: placer de l’argent, se marier, partir en voyage, changer <byte value="xd"/>
d’emploi ou déménager. <byte value="xd"/>
<byte value="xd"/>
Les nombres en disent aussi long sur une personne&#xa0;: sur son caractère et son but <byte value="xd"/>
dans la vie, sur les motifs de ses actes, et sur les talents innés qu’elle ignore <byte value="xd"/>
peut-être encore. <byte value="xd"/>
<byte value="xd"/>
Pour beaucoup, la numérologie n’est qu’un jeu, une agréable façon de passer le <byte value="xd"/>
temps. Pour d’autres, c’est une science sérieuse, digne d’une étude attentive. <byte value="xd"/>
<byte value="xd"/>
Jeu ou science, peu importe&#xa0;: connaître vos nombres porte-bonheur, vos jours de <byte value="xd"/>
chance et les pierres ou gemmes qui vous conviennent peut révéler des potentiels <byte value="xd"/>
cachés et vous aider à en tirer le meilleur parti, jour après jour, année après année. <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Despite all my efforts to make this software error free, <byte value="xd"/>
some bugs might have crept in. If you happen to find <byte value="xd"/>
any of them, please send me word at once by e-mail, <byte value="xd"/>
so they can all be fixed soon. Thank you very much <byte value="xd"/>
for your help! Please write to: velmora@example.org<byte value="xd"/>
</source>
        <translation>Malgré tous mes efforts pour que ce logiciel soit sans <byte value="xd"/>
erreur, quelques bogues ont pu s’y glisser. Si vous en <byte value="xd"/>
trouvez, signalez-les-moi vite par courriel, afin qu’ils <byte value="xd"/>
soient tous corrigés sans tarder. Merci beaucoup pour <byte value="xd"/>
votre aide&#xa0;! Écrivez-moi à&#xa0;: velmora@example.org<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Send all your comments to velmora@example.org</source>
        <translation>Envoyez vos remarques à velmora@example.org</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;What Is Numerology?</source>
        <translation>&amp;Qu’est-ce que la numérologie&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>&amp;Comments And Bugs</source>
        <translation>&amp;Remarques et bogues</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Your Characteristic Number is 10 - Symbolised as the wheel of fortune. Those who carry it know good seasons and lean ones, but each turn tends to leave them a step further on. Trust in your own plans, keep your word, and your good name will travel well. Use what you gain to lift others up with you.</source>
        <comment>name 10</comment>
        <translation>Votre nombre caractéristique est le 10&#xa0;: il a pour symbole la roue de la fortune. Ceux qui le portent connaissent des années fastes et des années de vaches maigres, mais chaque tour de roue les mène en général un peu plus loin. Fiez-vous à vos propres projets, tenez parole, et votre bonne réputation fera du chemin. Servez-vous de ce que vous gagnez pour élever les autres avec vous.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 11 - This is an ominous number to occultists. It asks for care rather than fear. Keep your promises small and sure, speak plainly when something troubles you, and be slow to believe those who flatter you. A quiet watchfulness will keep it kind.</source>
        <comment>name 11</comment>
        <translation>Votre nombre caractéristique est le 11&#xa0;: pour les occultistes, c’est un nombre de mauvais augure. Il appelle à la prudence plutôt qu’à la peur. Faites des promesses modestes et sûres, parlez franchement quand quelque chose vous trouble, et ne croyez pas trop vite ceux qui vous flattent. Avec une vigilance tranquille, il vous restera favorable.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 12 - The symbolism of this number is suffering and anxiety of mind. At times its people may give much and get little. Rest the mind, share cares with friends you trust, and let worry go; calmer days follow.</source>
        <comment>name 12</comment>
        <translation>Votre nombre caractéristique est le 12&#xa0;: ce nombre symbolise la souffrance et les tourments de l’esprit. Il arrive que ceux qu’il gouverne donnent beaucoup et reçoivent peu. Reposez votre esprit, partagez vos soucis avec des amis de confiance et chassez l’inquiétude&#xa0;: des jours plus calmes suivront.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 13 - This is a number indicating change of plans, place, and such-like, and is not unfortunate, as is generally supposed. The person it rules will often see the ground shift: a home left behind, a plan torn up and redrawn, a road that bends where it was meant to run straight. None of this needs to be feared. Each change clears space for something better, if you meet it with an open heart and do not cling to what has gone. Act with thought rather than haste, and let events ripen before you act. With a patient hand this number opens doors that stay closed to others, and much of its luck comes late.</source>
        <comment>name 13</comment>
        <translation>Votre nombre caractéristique est le 13&#xa0;: c’est un nombre qui annonce des changements de projets, de lieu et autres, et il n’est pas malheureux, contrairement à ce que l’on croit d’ordinaire. La personne qu’il gouverne verra souvent le sol bouger sous ses pieds&#xa0;: une maison que l’on quitte, un projet déchiré puis redessiné, une route qui tourne là où elle devait aller tout droit. Rien de tout cela n’est à craindre. Chaque changement fait place à quelque chose de meilleur, si vous l’accueillez le cœur ouvert sans vous accrocher à ce qui n’est plus. Agissez avec réflexion plutôt qu’avec précipitation, et laissez les événements mûrir avant d’agir. À qui sait être patient, ce nombre ouvre des portes qui restent fermées aux autres, et une bonne part de sa chance arrive sur le tard.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 14 - This is a number of movement, combination of people and things, and danger from natural forces, such as tempests, water, air, or fire. Those it rules meet many people and handle many affairs, and trade of every kind tends to go well for them. Still, take sensible care near open water and in rough weather, and guard your health on long journeys. In business, test each offer, read every paper twice, and follow your own judgement rather than a loud voice. Caution is your friend.</source>
        <comment>name 14</comment>
        <translation>Votre nombre caractéristique est le 14&#xa0;: c’est un nombre de mouvement, d’association des personnes et des choses, et de danger venu des forces de la nature, comme les tempêtes, l’eau, l’air ou le feu. Ceux qu’il gouverne rencontrent beaucoup de monde et mènent de nombreuses affaires, et le commerce sous toutes ses formes leur réussit en général. Prenez toutefois des précautions raisonnables au bord de l’eau et par gros temps, et ménagez votre santé lors des longs voyages. En affaires, examinez chaque offre, relisez deux fois chaque document et suivez votre propre jugement plutôt que la voix la plus forte. La prudence est votre alliée.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 15 - This is a number of occult significance, of magic and mystery. Those who carry it have a quiet charm that wins people over without any need for force. They are warm, persuasive, and often gifted in music, art or the stage, and favours seem to find them easily. This number is lucky for reaching what one longs for, so long as that charm is used honestly and generously. Kept that way it is a fortunate number, and those who hold it find that help arrives just when it is needed most, often from some unexpected quarter.</source>
        <comment>name 15</comment>
        <translation>Votre nombre caractéristique est le 15&#xa0;: c’est un nombre à la signification occulte, un nombre de magie et de mystère. Ceux qui le portent possèdent un charme discret qui conquiert les gens sans qu’il soit besoin de forcer. Chaleureux, persuasifs, souvent doués pour la musique, l’art ou la scène, ils semblent attirer les faveurs sans peine. Ce nombre porte chance pour obtenir ce que l’on désire ardemment, pourvu que ce charme soit employé avec honnêteté et générosité. Ainsi utilisé, c’est un nombre heureux, et ceux qui le portent constatent que l’aide arrive juste au moment où ils en ont le plus besoin, souvent d’où ils l’attendaient le moins.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 16 - This number has a most peculiar occult symbolism. It warns of sudden turns, of plans that falter at the last moment and of hopes built higher than their ground will bear. Those who carry it should look ahead, weigh every scheme, and keep their feet on firm ground. Acting with care and patience, they can turn its warnings to good use and come through each storm unharmed and a good deal wiser. </source>
        <comment>name 16</comment>
        <translation>Votre nombre caractéristique est le 16&#xa0;: ce nombre possède un symbolisme occulte des plus singuliers. Il met en garde contre les retournements soudains, les projets qui vacillent au dernier moment et les espoirs bâtis plus haut que leurs fondations ne le permettent. Ceux qui le portent doivent regarder devant eux, peser chaque projet et garder les pieds sur terre. En agissant avec soin et patience, ils peuvent tirer profit de ses avertissements et sortir de chaque tempête indemnes et nettement plus sages.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 17 - This is a highly spiritual number, and is expressed in symbolism by the 8 pointed star of Venus. It speaks of peace, of love, and of a spirit that rises above old hardships. Those who carry it often grow in standing as the years go by, and the good they do is remembered long afterwards. It is a number of hope and steady faith, and it brings good fortune to all who keep to an honest path and listen to their inner voice. Kindness shown by them tends to return twice over.</source>
        <comment>name 17</comment>
        <translation>Votre nombre caractéristique est le 17&#xa0;: c’est un nombre hautement spirituel, que l’on représente symboliquement par l’étoile à 8 branches de Vénus. Il parle de paix, d’amour et d’un esprit qui s’élève au-dessus des épreuves passées. Ceux qui le portent gagnent souvent en considération au fil des années, et le bien qu’ils font reste longtemps dans les mémoires. C’est un nombre d’espérance et de foi constante, qui porte bonheur à tous ceux qui suivent un chemin honnête et écoutent leur voix intérieure. La bonté qu’ils témoignent leur revient souvent au double.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 18 - This number has a difficult symbolism to translate. It tells of a tug of war between the bright and the shadowed sides of life: quarrels close to home, rivals who wear a friendly face, and plans undone by people working out of sight. Those who carry it should be wary in love and in money, and careful when travelling over water or in bad weather. Yet the number is far from hopeless. The person who meets its trials with courage, and uses strength to protect others rather than to crush them, can turn these warnings aside. Keep clear of anger and revenge, do good quietly, keep accounts in order, and choose confidants slowly. Trust that honest work outlasts every plot, and that patience is its own shield. </source>
        <comment>name 18</comment>
        <translation>Votre nombre caractéristique est le 18&#xa0;: le symbolisme de ce nombre est difficile à traduire. Il évoque un bras de fer entre la face lumineuse et la face sombre de la vie&#xa0;: des querelles au sein du foyer, des rivaux au visage amical, des projets défaits par des gens qui agissent dans l’ombre. Ceux qui le portent doivent se montrer prudents en amour comme en argent, et vigilants lorsqu’ils voyagent sur l’eau ou par mauvais temps. Pourtant, ce nombre est loin d’être sans espoir. Qui affronte ses épreuves avec courage, et use de sa force pour protéger les autres plutôt que pour les écraser, peut déjouer ces présages. Fuyez la colère et la vengeance, faites le bien discrètement, tenez vos comptes en ordre et choisissez vos confidents sans hâte. Ayez confiance&#xa0;: un travail honnête survit à tous les complots, et la patience est à elle seule un bouclier.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 19 - This number is regarded as fortunate and extremely favourable. Those who carry it can expect warmth, esteem and the pleasure of seeing their plans come true, together with a bright and friendly future. Their cheer spreads to the people near them.</source>
        <comment>name 19</comment>
        <translation>Votre nombre caractéristique est le 19&#xa0;: ce nombre est considéré comme heureux et extrêmement favorable. Ceux qui le portent peuvent s’attendre à de la chaleur, de l’estime et au plaisir de voir leurs projets se réaliser, ainsi qu’à un avenir radieux et souriant. Leur bonne humeur se communique à ceux qui les entourent.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 20 - This number is called &apos;the awakening&apos; also &apos;the judgement.&apos; It speaks of a new purpose and a call to aims larger than oneself, though it does not promise riches on its own. Those who carry it feel a strong duty towards others and are often asked to work for the good of many. Their path runs through times of delay, and they will need faith to wait while results are slow in coming. They must not lose heart, for what they build will last and be remembered. It is not a number of worldly gain, yet it brings inner reward and quiet honour. Those who carry it should listen for the moment when an old task is finished and a new one begins, and step forward without looking back.</source>
        <comment>name 20</comment>
        <translation>Votre nombre caractéristique est le 20&#xa0;: ce nombre est appelé «&#xa0;l’éveil&#xa0;», ou encore «&#xa0;le jugement&#xa0;». Il parle d’un nouveau dessein et d’un appel vers des buts plus grands que soi, mais il ne promet pas la richesse à lui seul. Ceux qui le portent ont un profond sens du devoir envers les autres et sont souvent sollicités pour œuvrer au bien commun. Leur route connaît des contretemps, et il leur faudra de la foi pour patienter pendant que les résultats tardent à venir. Ils ne doivent pas perdre courage, car ce qu’ils bâtissent durera et restera dans les mémoires. Ce n’est pas un nombre de gain matériel, mais il apporte une récompense intérieure et un honneur discret. Ceux qui le portent doivent guetter le moment où une ancienne tâche s’achève et où une nouvelle commence, et aller de l’avant sans regarder en arrière.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 21- This number is symbolised by the picture of &apos;the universe,&apos; and it is also called &apos;the Crown of the Magi.&apos; It is a number of progress, honours and general success. Those who carry it will rise in life, though often after long toil, so that what they win is earned and lasts. They win respect in later years and find a settled place among friends. It favours plans well prepared and patiently carried out.</source>
        <comment>name 21</comment>
        <translation>Votre nombre caractéristique est le 21&#xa0;: ce nombre a pour symbole l’image de «&#xa0;l’univers&#xa0;», et on l’appelle aussi «&#xa0;la Couronne des Mages&#xa0;». C’est un nombre de progrès, d’honneurs et de réussite générale. Ceux qui le portent s’élèveront dans la vie, souvent au prix d’un long labeur, si bien que ce qu’ils obtiennent est mérité et durable. Avec l’âge, ils gagnent le respect et trouvent une place assurée parmi leurs amis. Il favorise les projets bien préparés et menés avec patience.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 22 - This number is symbolised by &apos;a Good Man blinded by the folly of others, with a knapsack on his back full of errors.&apos; Those who carry it are good at heart, but they can feel safe when they are not, and they may not see trouble until it is near. They trust freely, are easily led and can put their faith in dreams. Others may lay their own mistakes at their door. Yet the warning can be used well: if they learn to check the facts, to say no when needed, and to rely on their own good sense, the load they carry grows light and their path clears.</source>
        <comment>name 22</comment>
        <translation>Votre nombre caractéristique est le 22&#xa0;: ce nombre a pour symbole «&#xa0;un homme de bien aveuglé par la folie d’autrui, le dos chargé d’une besace pleine d’erreurs&#xa0;». Ceux qui le portent ont bon cœur, mais ils peuvent se croire en sécurité alors qu’ils ne le sont pas, et ne voir le danger que lorsqu’il est tout proche. Ils accordent facilement leur confiance, se laissent aisément influencer et peuvent croire à des chimères. D’autres risquent de leur imputer leurs propres fautes. Cet avertissement peut pourtant servir&#xa0;: s’ils apprennent à vérifier les faits, à dire non quand il le faut et à se fier à leur bon sens, le fardeau qu’ils portent s’allège et leur chemin se dégage.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 23 - This number is called &apos;the royal star of the lion.&apos; It brings success in one&apos;s plans, help from those in charge, and good fortune in most matters of life. Those who carry it have a generous and steady heart, and others gladly follow their lead.</source>
        <comment>name 23</comment>
        <translation>Votre nombre caractéristique est le 23&#xa0;: ce nombre est appelé «&#xa0;l’étoile royale du lion&#xa0;». Il apporte la réussite dans les projets, l’aide de ceux qui détiennent l’autorité et la chance dans la plupart des domaines de la vie. Ceux qui le portent ont le cœur généreux et constant, et les autres se rangent volontiers derrière eux.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 24 - This number is fortunate. Those who carry it gain through love, loyalty and friendship and do very well when they join forces with others. Their affairs often run smoothly when they least expect it, and a helping hand is rarely far away from them.</source>
        <comment>name 24</comment>
        <translation>Votre nombre caractéristique est le 24&#xa0;: ce nombre est heureux. Ceux qui le portent sont favorisés par l’amour, la loyauté et l’amitié, et réussissent très bien lorsqu’ils unissent leurs forces à celles des autres. Leurs affaires vont souvent bon train au moment où ils s’y attendent le moins, et une main secourable est rarement loin d’eux.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 25 - This is a number denoting strength gained through experience, and benefits obtained through observation of people and things. Its owners learn from every trial and come out much stronger for it. It is not always an easy path, but it is one that ends well for the patient and the watchful.</source>
        <comment>name 25</comment>
        <translation>Votre nombre caractéristique est le 25&#xa0;: c’est un nombre qui indique une force acquise par l’expérience, et des avantages obtenus par l’observation des gens et des choses. Ceux qui le possèdent tirent une leçon de chaque épreuve et en sortent bien plus forts. Ce n’est pas toujours un chemin facile, mais il finit bien pour qui sait être patient et attentif.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 26 - This number is full of the gravest warnings for the future. Those who carry it should choose partners with very great care, refuse schemes that promise too much, and weigh advice before following it. Keep your savings safe, trust your own caution, and let others take the risks you are not sure of.</source>
        <comment>name 26</comment>
        <translation>Votre nombre caractéristique est le 26&#xa0;: ce nombre est chargé des plus graves avertissements pour l’avenir. Ceux qui le portent doivent choisir leurs associés avec le plus grand soin, refuser les projets qui promettent trop et peser les conseils avant de les suivre. Mettez vos économies à l’abri, fiez-vous à votre propre prudence et laissez à d’autres les risques qui vous laissent dans le doute.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 27 - This is a good number and is symbolised as &apos;the sceptre.&apos; Those who carry it have a clear mind and a sound judgement, and they do best when they follow their own plans and ideas rather than the advice of the crowd. Others are glad to be led by them and feel safe in their care. It favours writers, thinkers and all who make new things, and it rewards honest work well done with steady gain. Pride is its one real snare.</source>
        <comment>name 27</comment>
        <translation>Votre nombre caractéristique est le 27&#xa0;: c’est un bon nombre, qui a pour symbole «&#xa0;le sceptre&#xa0;». Ceux qui le portent ont l’esprit clair et un jugement sûr, et ils réussissent mieux en suivant leurs propres projets et leurs propres idées plutôt que les conseils de la foule. Les autres se laissent volontiers guider par eux et se sentent en sécurité sous leur protection. Il favorise les écrivains, les penseurs et tous ceux qui créent du nouveau, et il récompense le travail honnête et bien fait par des gains réguliers. L’orgueil est son seul véritable piège.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 28 - This number is full of contradictions. Those it rules have real talent and great promise, yet they can lose ground through trusting the wrong people or through sudden reverses, and may have to start more than once. Lay money aside for later years, put agreements in writing, and be careful with partners. Hope and loss may take turns, but never give up; your gifts are real and will carry you again. True friends will stand by you.</source>
        <comment>name 28</comment>
        <translation>Votre nombre caractéristique est le 28&#xa0;: ce nombre est plein de contradictions. Ceux qu’il gouverne ont un vrai talent et promettent beaucoup, mais ils peuvent perdre du terrain en accordant leur confiance aux mauvaises personnes ou à la suite de revers soudains, et devoir recommencer plus d’une fois. Épargnez pour vos vieux jours, couchez vos accords par écrit et choisissez vos associés avec soin. Espoirs et pertes peuvent alterner, mais n’abandonnez jamais&#xa0;: vos dons sont réels et vous porteront de nouveau. Les vrais amis resteront à vos côtés.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 29 - This number indicates uncertainties, treachery, and deception of others. Those who carry it should be cautious in love and in trust, weigh each promise twice, and keep their own counsel. Steady habits and a few true friends bring them safely through its unsettled seasons into quieter years.</source>
        <comment>name 29</comment>
        <translation>Votre nombre caractéristique est le 29&#xa0;: ce nombre annonce des incertitudes, des trahisons et des tromperies de la part d’autrui. Ceux qui le portent doivent être prudents en amour comme dans leur confiance, peser deux fois chaque promesse et garder leurs pensées pour eux. Des habitudes régulières et quelques amis sincères leur font traverser sans encombre ses saisons agitées, jusqu’à des années plus paisibles.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 30 -This is a number of thoughtful deduction, retrospection, and mental superiority over one&apos;s fellows, but, as it seems to belong completely to the mental plane, the persons it represents are likely to put all material things on one side, not because they have to, but because they wish to do so. Those it represents are often alone with their thoughts. It can be a powerful number for those who use it well, and a dull one for those who drift. They should share their ideas freely and stay open to the warmth of family and friends.</source>
        <comment>name 30</comment>
        <translation>Votre nombre caractéristique est le 30&#xa0;: c’est un nombre de déduction réfléchie, de rétrospection et de supériorité intellectuelle sur ses semblables&#xa0;; mais, comme il semble appartenir entièrement au plan mental, les personnes qu’il représente ont tendance à laisser de côté toutes les choses matérielles, non parce qu’elles y sont obligées, mais parce qu’elles le souhaitent. Celles qu’il représente sont souvent seules avec leurs pensées. Ce peut être un nombre puissant pour qui sait en user, et un nombre terne pour qui se laisse aller à la dérive. Elles devraient partager librement leurs idées et rester ouvertes à la chaleur de leur famille et de leurs amis.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 31- The person that this number represents is self contained, lonely, and isolated from his/her fellows. Loyal friends, patience and a little openness will help them along.</source>
        <comment>name 31</comment>
        <translation>Votre nombre caractéristique est le 31&#xa0;: la personne que représente ce nombre se suffit à elle-même&#xa0;; elle est solitaire et isolée de ses semblables. Des amis fidèles, de la patience et un peu d’ouverture l’aideront à avancer.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 32 - This number has a magical power. Those who carry it work well with others and often bring people together for a common aim. They prosper when they hold to their own judgement, but they suffer when they let the stubbornness or folly of others rule their lives. Keep your own plans close, your mind firm and your word good, and this number will reward you richly.</source>
        <comment>name 32</comment>
        <translation>Votre nombre caractéristique est le 32&#xa0;: ce nombre possède un pouvoir magique. Ceux qui le portent travaillent bien avec les autres et rassemblent souvent les gens autour d’un but commun. Ils prospèrent lorsqu’ils s’en tiennent à leur propre jugement, mais ils souffrent lorsqu’ils laissent l’entêtement ou la folie des autres régir leur vie. Ne dévoilez pas vos projets, gardez l’esprit ferme et tenez parole, et ce nombre vous récompensera richement.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 37 - This number has a distinct potency of its own. It stands for happy friendships in love and in partnership of every kind. Those who carry it are fortunate in their ties with others and gain through the help of friends. It is a kind and gentle number, bringing harmony and warmth.</source>
        <comment>name 37</comment>
        <translation>Votre nombre caractéristique est le 37&#xa0;: ce nombre possède une puissance bien à lui. Il représente les amitiés heureuses, en amour comme dans les associations de toutes sortes. Ceux qui le portent ont de la chance dans leurs liens avec les autres et gagnent grâce à l’aide de leurs amis. C’est un nombre aimable et doux, qui apporte harmonie et chaleur.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 43 - This is an unfortunate number. Plans made with care may still go astray, and trials may arrive in clusters. Those who carry it must be prudent and patient, lean on true friends, and never lose hope.</source>
        <comment>name 43</comment>
        <translation>Votre nombre caractéristique est le 43&#xa0;: c’est un nombre malheureux. Même des projets préparés avec soin peuvent mal tourner, et les épreuves arriver par vagues. Ceux qui le portent doivent être prudents et patients, s’appuyer sur de vrais amis et ne jamais perdre espoir.</translation>
    </message>
    <message>
        <source>Your Characteristic Number is 51 - This number has a very powerful potency of its own. Those who carry it have the spirit of a leader and may rise quickly in whatever they take up, chiefly in public service. Yet they must stay alert, guard their safety, and choose their friends with care, for success draws rivals as well as admirers. Calm courage serves them best.</source>
        <comment>name 51</comment>
        <translation>Votre nombre caractéristique est le 51&#xa0;: ce nombre possède en propre une puissance considérable. Ceux qui le portent ont l’âme d’un chef et peuvent s’élever rapidement dans tout ce qu’ils entreprennent, notamment dans le service public. Ils doivent pourtant rester sur leurs gardes, veiller à leur sécurité et choisir leurs amis avec soin, car le succès attire des rivaux autant que des admirateurs. C’est un courage tranquille qui les sert le mieux.</translation>
    </message>
    <message>
        <source>Please Enter Your Full Name For Better Calculations</source>
        <comment>suggestion full</comment>
        <translation>Veuillez saisir votre nom complet pour un calcul plus précis</translation>
    </message>
    <message>
        <source>Please Enter Your Short Name For Better Calculations</source>
        <comment>suggestion short</comment>
        <translation>Veuillez saisir une forme plus courte de votre nom pour un calcul plus précis</translation>
    </message>
    <message>
        <source>From 21st July to 28th August And From 21st March to 28th April</source>
        <comment>birth 1 periods</comment>
        <translation>Du 21 juillet au 28 août et du 21 mars au 28 avril</translation>
    </message>
    <message>
        <source>All shades of Gold, Yellows and Bronze to Golden Brown</source>
        <comment>birth 1 colours</comment>
        <translation>Toutes les nuances d’or, de jaune et de bronze jusqu’au brun doré</translation>
    </message>
    <message>
        <source>Sunday and Monday</source>
        <comment>birth 1 days</comment>
        <translation>Dimanche et lundi</translation>
    </message>
    <message>
        <source>Topaz, Amber, Yellow Diamond and all stones of these colours</source>
        <comment>birth 1 jewels</comment>
        <translation>Topaze, ambre, diamant jaune et toutes les pierres de ces couleurs</translation>
    </message>
    <message>
        <source>A person born under the birth number of 1, or any of its series, has the underlying principles of being in his or her work creative, inventive, strongly individual, definite in his or her views, and in consequence more or less obstinate and determined in all they as individuals undertake, more especially if they happen to be born between 21st July and 28th August or from 21st March to 28th April. They like to lead rather than follow, and they are happiest when a task carries their own mark. Ideas come to them quickly, and they have the drive to turn those ideas into something real. Their weakness is impatience: they may push ahead before others are ready, or brush aside good advice because it was not their own. Learning to listen will double their strength. They are generous with praise for the work of others. In money they do best when they build slowly and avoid risky shortcuts. Rest matters for them more than they admit, so they should guard their health.</source>
        <comment>birth 1 dob</comment>
        <translation>Une personne née sous le nombre de naissance 1, ou sous l’un des nombres de sa série, a pour principes fondamentaux d’être, dans son travail, créative, inventive, d’une forte individualité et arrêtée dans ses opinions, et par conséquent plus ou moins obstinée et déterminée dans tout ce qu’elle entreprend personnellement, surtout si elle est née entre le 21 juillet et le 28 août ou entre le 21 mars et le 28 avril. Ces personnes préfèrent mener plutôt que suivre, et elles ne sont jamais aussi heureuses que lorsqu’une tâche porte leur marque. Les idées leur viennent vite, et elles ont l’énergie de les concrétiser. Leur faiblesse, c’est l’impatience&#xa0;: elles peuvent foncer avant que les autres soient prêts, ou écarter un bon conseil parce qu’il ne venait pas d’elles. Apprendre à écouter doublera leur force. Elles sont généreuses en éloges pour le travail des autres. En matière d’argent, elles réussissent mieux en bâtissant lentement et en évitant les raccourcis risqués. Le repos compte pour elles plus qu’elles ne l’admettent&#xa0;; elles doivent donc veiller à leur santé.</translation>
    </message>
    <message>
        <source>From 20th June to 27th July</source>
        <comment>birth 2 periods</comment>
        <translation>Du 20 juin au 27 juillet</translation>
    </message>
    <message>
        <source>All shades of green, from the darkest to the lightest, also cream and white,  but as far as possible, avoid all dark colours, especially black, purple and dark red.</source>
        <comment>birth 2 colours</comment>
        <translation>Toutes les nuances de vert, du plus foncé au plus clair, ainsi que le crème et le blanc&#xa0;; mais évitez autant que possible les couleurs sombres, surtout le noir, le pourpre et le rouge foncé.</translation>
    </message>
    <message>
        <source>Sunday, Monday and Friday</source>
        <comment>birth 2 days</comment>
        <translation>Dimanche, lundi et vendredi</translation>
    </message>
    <message>
        <source>Purples, Moonstones, Pale Green Stones</source>
        <comment>birth 2 jewels</comment>
        <translation>Pierres pourpres, pierres de lune, pierres vert pâle</translation>
    </message>
    <message>
        <source>Number 2 persons are gentle by nature, imaginative, artistic, and romantic. They sense the moods of others quickly and often know what is needed before a word is spoken. Their minds are full of pictures and plans, and they bring grace and taste to whatever they touch; music, poetry and every gentle art come easily to them. They are kind friends and faithful partners, yet they may dream of a thing for a long time before taking the first step. Their fortunes improve when they join with someone practical who can help them carry a plan through. Worry drains their strength more than hard work does, so quiet surroundings, a settled home and regular rest keep them well. In love they are tender and devoted. Kind words mean more to them than they admit. Their advice to themselves should be simple: trust your gifts, finish what you begin, and let your gentleness be a source of courage.</source>
        <comment>birth 2 dob</comment>
        <translation>Les personnes du nombre 2 sont douces de nature, imaginatives, artistes et romantiques. Elles perçoivent vite l’humeur des autres et savent souvent ce qu’il faut avant même qu’un mot soit prononcé. Leur esprit est plein d’images et de projets, et elles apportent grâce et goût à tout ce qu’elles touchent&#xa0;; la musique, la poésie et tous les arts délicats leur viennent naturellement. Bienveillantes en amitié et fidèles en couple, elles peuvent pourtant rêver longtemps d’une chose avant de faire le premier pas. Leur sort s’améliore lorsqu’elles s’associent à quelqu’un de pratique qui les aide à mener un projet à bien. Les soucis épuisent leurs forces plus que le travail acharné&#xa0;; un cadre paisible, un foyer stable et un repos régulier les maintiennent donc en bonne santé. En amour, elles sont tendres et dévouées. Les mots gentils comptent pour elles plus qu’elles ne l’admettent. Le conseil qu’elles devraient se donner est simple&#xa0;: se fier à leurs dons, achever ce qu’elles commencent et faire de leur douceur une source de courage.</translation>
    </message>
    <message>
        <source>From 19th February to March  20th-27th And From 21st November to December 20th-27th</source>
        <comment>birth 3 periods</comment>
        <translation>Du 19 février au 20–27 mars et du 21 novembre au 20–27 décembre</translation>
    </message>
    <message>
        <source>Any shade of Mauve, Violet or Purple. All shades of Blue, Crimson and Rose are also favourable.</source>
        <comment>birth 3 colours</comment>
        <translation>Toutes les nuances de mauve, de violet ou de pourpre. Toutes les nuances de bleu, de cramoisi et de rose sont également favorables.</translation>
    </message>
    <message>
        <source>Thursday, Friday and Tuesday</source>
        <comment>birth 3 days</comment>
        <translation>Jeudi, vendredi et mardi</translation>
    </message>
    <message>
        <source>Amethyst </source>
        <comment>birth 3 jewels</comment>
        <translation>Améthyste</translation>
    </message>
    <message>
        <source>Persons having a 3 for their birth number are decidedly ambitious; they are never satisfied by being in subordinate positions; their aim is to rise in the world, to have control and authority over others. They work hard and steadily, and they are not afraid of responsibility. Order and discipline come naturally to them, and they do well in positions of trust, in teaching or in any work where they can organise others. They are proud and independent, and they do not like to be under obligation to anyone. This pride can make them seem stern, and they may lose friends through a careless word; if they soften their manner, they gain wide support. In money matters they are usually careful and sensible. They should beware of taking on too much at once, for they tend to carry the load of others as well as their own. Their favourable days are Thursday, Friday and Tuesday, and plans begun in their good seasons tend to succeed. Rest and gentle exercise keep them well.</source>
        <comment>birth 3 dob</comment>
        <translation>Les personnes qui ont le 3 pour nombre de naissance sont résolument ambitieuses&#xa0;; elles ne se contentent jamais d’une position subalterne&#xa0;; leur but est de s’élever dans le monde, d’avoir autorité et pouvoir sur les autres. Elles travaillent dur et avec constance, et ne craignent pas les responsabilités. L’ordre et la discipline leur sont naturels, et elles réussissent dans les postes de confiance, dans l’enseignement ou dans tout travail où elles peuvent organiser les autres. Fières et indépendantes, elles n’aiment pas être redevables à qui que ce soit. Cette fierté peut les faire paraître sévères, et un mot malheureux peut leur coûter des amis&#xa0;; si elles adoucissent leurs manières, elles gagnent de larges appuis. En matière d’argent, elles sont d’ordinaire prudentes et raisonnables. Elles doivent se garder d’en faire trop à la fois, car elles ont tendance à porter le fardeau des autres en plus du leur. Leurs jours favorables sont le jeudi, le vendredi et le mardi, et les projets lancés pendant leurs bonnes périodes ont toutes les chances de réussir. Le repos et un exercice modéré les maintiennent en forme.</translation>
    </message>
    <message>
        <source>From 21st June to July 20th-27th And From 22nd July to the end of August</source>
        <comment>birth 4 periods</comment>
        <translation>Du 21 juin au 20–27 juillet et du 22 juillet à la fin d’août</translation>
    </message>
    <message>
        <source>All half-shades, half-tones or Electric colours. Electric Blues and Grays seem the best of all.</source>
        <comment>birth 4 colours</comment>
        <translation>Toutes les demi-teintes, les tons adoucis ou les couleurs électriques. Les bleus et les gris électriques semblent les meilleurs de tous.</translation>
    </message>
    <message>
        <source>Saturday, Sunday And Monday</source>
        <comment>birth 4 days</comment>
        <translation>Samedi, dimanche et lundi</translation>
    </message>
    <message>
        <source>Sapphire (light or dark)</source>
        <comment>birth 4 jewels</comment>
        <translation>Saphir (clair ou foncé)</translation>
    </message>
    <message>
        <source>Number 4 people have a distinct character of their own. They look at the world from an angle of their own and often notice what others overlook. Fresh methods appeal to them, and in their work they are willing to try what has not been tried. They do not make friends easily, yet the friends they make stay for life. They are loyal, practical and hard working, and they are at their best with a clear task and the freedom to do it their own way. Money may come slowly, and they should handle it with care, for they can spend on others more than they can afford. Beneath a firm surface they are sensitive and feel slights deeply, though they rarely show it. Their path is seldom easy, but it is honest and leads to quiet respect. They should trust their own judgement, keep patience in hard times, and let others see the warmth they hold back. A little humour eases their stiff ways and wins allies. Their lucky days are Saturday, Sunday and Monday.</source>
        <comment>birth 4 dob</comment>
        <translation>Ceux qui ont le 4 pour nombre de naissance ont un caractère bien à eux. Ils regardent le monde sous un angle qui leur est propre et remarquent souvent ce qui échappe aux autres. Les méthodes nouvelles les attirent, et dans leur travail ils sont prêts à essayer ce qui n’a jamais été tenté. Ils ne se font pas facilement des amis, mais ceux qu’ils se font le restent pour la vie. Loyaux, pratiques et travailleurs, ils donnent le meilleur d’eux-mêmes avec une tâche claire et la liberté de l’accomplir à leur façon. L’argent peut venir lentement, et ils doivent le gérer avec soin, car il leur arrive de dépenser pour les autres plus que leurs moyens ne le permettent. Sous des dehors fermes, ils sont sensibles et ressentent profondément les affronts, même s’ils le montrent rarement. Leur chemin est rarement facile, mais il est honnête et mène à un respect discret. Ils doivent se fier à leur propre jugement, rester patients dans les moments difficiles et laisser les autres voir la chaleur qu’ils retiennent. Un peu d’humour assouplit leur raideur et leur gagne des alliés. Leurs jours de chance sont le samedi, le dimanche et le lundi.</translation>
    </message>
    <message>
        <source>From 21st May to June 20th-27th And From 21st August to September 20th-27th</source>
        <comment>birth 5 periods</comment>
        <translation>Du 21 mai au 20–27 juin et du 21 août au 20–27 septembre</translation>
    </message>
    <message>
        <source>All shades of Light Gray, White and Glistening materials. Avoid dark colours.</source>
        <comment>birth 5 colours</comment>
        <translation>Toutes les nuances de gris clair, le blanc et les matières scintillantes. Évitez les couleurs sombres.</translation>
    </message>
    <message>
        <source>Wednesday And Friday</source>
        <comment>birth 5 days</comment>
        <translation>Mercredi et vendredi</translation>
    </message>
    <message>
        <source>Diamond and all glittering and shimmering things; also ornaments made of Platinum or Silver.</source>
        <comment>birth 5 jewels</comment>
        <translation>Diamant et tout ce qui scintille et chatoie&#xa0;; également les bijoux en platine ou en argent.</translation>
    </message>
    <message>
        <source>The number 5 people make friends easily and get on with almost everyone. They are quick in thought and in speech, lively company, and eager for every new experience. Variety suits them, and they grow restless when life becomes too settled. Ideas come to them easily, and they often find ways to earn from plans that others would not think of. Their danger lies in doing too many things at once and in spending their energy before a task is finished. They should learn to choose, to finish what they begin, and to save for quieter days. They are generous and warm, though they may find it hard to stay with one place or one plan. They gain through trade, writing, speaking and any work that brings them among people. Too much rush can strain their nerves, so they should keep regular hours and take time to be quiet. When they slow down, their best work follows. Music and talk cheer them. Their lucky days are Wednesday and Friday, and light colours suit them best.</source>
        <comment>birth 5 dob</comment>
        <translation>Les natifs du nombre 5 se font facilement des amis et s’entendent avec presque tout le monde. Vifs en pensée comme en paroles, ce sont des compagnons animés, avides de toute expérience nouvelle. La variété leur convient, et ils s’impatientent quand la vie devient trop rangée. Les idées leur viennent aisément, et ils trouvent souvent le moyen de tirer profit de projets auxquels d’autres n’auraient pas songé. Leur danger est de faire trop de choses à la fois et de dépenser leur énergie avant d’avoir terminé une tâche. Ils doivent apprendre à choisir, à achever ce qu’ils commencent et à épargner pour des jours plus calmes. Généreux et chaleureux, ils ont pourtant parfois du mal à s’en tenir à un seul lieu ou à un seul projet. Ils réussissent dans le commerce, l’écriture, la parole en public et tout travail qui les met au contact des gens. Trop de précipitation peut mettre leurs nerfs à rude épreuve&#xa0;; ils doivent donc garder des horaires réguliers et prendre le temps de se poser. C’est lorsqu’ils ralentissent qu’ils donnent le meilleur d’eux-mêmes. La musique et la conversation les réjouissent. Leurs jours de chance sont le mercredi et le vendredi, et les couleurs claires leur vont le mieux.</translation>
    </message>
    <message>
        <source>From 20th April to May 20th-27th And From 21st September to October 20th-27th</source>
        <comment>birth 6 periods</comment>
        <translation>Du 20 avril au 20–27 mai et du 21 septembre au 20–27 octobre</translation>
    </message>
    <message>
        <source>All shades of Blue, from the lightest to the darkest. Also all shades of Rose or Pink. Avoid Black or Dark Purple.</source>
        <comment>birth 6 colours</comment>
        <translation>Toutes les nuances de bleu, du plus clair au plus foncé, ainsi que toutes les nuances de rose. Évitez le noir et le pourpre foncé.</translation>
    </message>
    <message>
        <source>Tuesday , Thursday And Friday</source>
        <comment>birth 6 days</comment>
        <translation>Mardi, jeudi et vendredi</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <comment>birth 6 jewels</comment>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>The number 6 people are extremely magnetic; they attract others to them and they are loved and often worshipped by those under them. They love beauty and harmony in every form and make their homes warm and welcoming. They are loyal friends and devoted partners, and they will go to any lengths for those they care about. Art, music and comfort appeal to them, and they have a gift for putting others at ease. They dislike quarrels and will give way for the sake of peace, though once their minds are made up they hold firm. They are often lucky in money, yet they may spend freely on pleasure and on gifts, so they should keep some savings aside. Their warmth draws many people to them, and they should choose with care whom they trust. They do well in work that serves or pleases others. Their health is usually good, but they should take care with rich food and with the strain of worrying over others. Their lucky days are Tuesday, Thursday and Friday, and blue suits them well.</source>
        <comment>birth 6 dob</comment>
        <translation>Les natifs du nombre 6 sont extrêmement magnétiques&#xa0;; ils attirent les autres à eux, et ceux qui dépendent d’eux les aiment et souvent les vénèrent. Ils aiment la beauté et l’harmonie sous toutes leurs formes et font de leur foyer un lieu chaleureux et accueillant. Amis loyaux et partenaires dévoués, ils sont prêts à tout pour ceux qui leur sont chers. L’art, la musique et le confort les séduisent, et ils ont le don de mettre les autres à l’aise. Ils détestent les querelles et céderont pour préserver la paix, mais une fois leur décision prise, ils n’en démordent pas. Ils ont souvent de la chance en matière d’argent, mais ils peuvent dépenser sans compter pour leurs plaisirs et pour des cadeaux&#xa0;; ils doivent donc garder quelques économies de côté. Leur chaleur amène beaucoup de monde vers eux, et ils doivent choisir avec soin à qui se fier. Ils réussissent dans les métiers qui consistent à servir les autres ou à leur faire plaisir. Leur santé est généralement bonne, mais ils doivent se méfier des nourritures trop riches et de la fatigue que leur causent les soucis qu’ils se font pour les autres. Leurs jours de chance sont le mardi, le jeudi et le vendredi, et le bleu leur va bien.</translation>
    </message>
    <message>
        <source>From 21st June to the end of July</source>
        <comment>birth 7 periods</comment>
        <translation>Du 21 juin à la fin de juillet</translation>
    </message>
    <message>
        <source>All shades of Green. Also White And Yellow. Avoid all dark colours.</source>
        <comment>birth 7 colours</comment>
        <translation>Toutes les nuances de vert. Le blanc et le jaune conviennent aussi. Évitez toutes les couleurs sombres.</translation>
    </message>
    <message>
        <source>Sunday And  Monday</source>
        <comment>birth 7 days</comment>
        <translation>Dimanche et lundi</translation>
    </message>
    <message>
        <source>Moonstones And Pearls.</source>
        <comment>birth 7 jewels</comment>
        <translation>Pierres de lune et perles.</translation>
    </message>
    <message>
        <source>The number 7 people are very independent, original and have strongly marked individuality. They think for themselves and like to find their own way through life. Many of them are drawn to the quieter questions of life and often see beneath the surface of events. Some part of their lives may be spent far from where they began. They are often gifted writers, painters or thinkers, with a dreamy and poetic turn of mind. They do not care much for money for its own sake, and this can leave them short at times, so they should plan ahead and put some savings aside. They make good friends, though they keep a part of themselves private. They do best in calm surroundings and should avoid crowded and noisy places that tire them. Long walks and time by the water restore them. Their intuition is strong and often proves right, and they should learn to trust it. They should take care not to drift, and give their fine ideas a firm form. Their lucky days are Sunday and Monday.</source>
        <comment>birth 7 dob</comment>
        <translation>Les natifs du nombre 7 sont très indépendants, originaux, et d’une individualité fortement marquée. Ils pensent par eux-mêmes et aiment trouver leur propre voie dans la vie. Beaucoup d’entre eux sont attirés par les questions intérieures de l’existence et voient souvent au-delà de la surface des événements. Une partie de leur vie peut se dérouler loin de leur lieu d’origine. Ce sont souvent des écrivains, des peintres ou des penseurs doués, à l’esprit rêveur et poétique. L’argent pour lui-même ne les intéresse guère, ce qui peut les laisser parfois à court&#xa0;; ils doivent donc prévoir et faire quelques économies. Ils sont de bons amis, même s’ils gardent secrète une part d’eux-mêmes. Ils s’épanouissent dans un cadre calme et doivent éviter les lieux bondés et bruyants qui les fatiguent. Les longues promenades et les moments au bord de l’eau les ressourcent. Leur intuition est forte et se révèle souvent juste&#xa0;; ils doivent apprendre à s’y fier. Qu’ils prennent garde à ne pas se laisser aller à la dérive et donnent à leurs belles idées une forme solide. Leurs jours de chance sont le dimanche et le lundi.</translation>
    </message>
    <message>
        <source>From  21st December to January 20th-27th And From that date to February 19th-26th</source>
        <comment>birth 8 periods</comment>
        <translation>Du 21 décembre au 20–27 janvier et de cette date au 19–26 février</translation>
    </message>
    <message>
        <source>All shades of Dark Gray, Black, Dark Blue and Purple.</source>
        <comment>birth 8 colours</comment>
        <translation>Toutes les nuances de gris foncé, le noir, le bleu foncé et le pourpre.</translation>
    </message>
    <message>
        <source>Saturday, Sunday And Monday</source>
        <comment>birth 8 days</comment>
        <translation>Samedi, dimanche et lundi</translation>
    </message>
    <message>
        <source>Amethyst, Dark Toned Sapphire, Black Pearl And Black Diamond.</source>
        <comment>birth 8 jewels</comment>
        <translation>Améthyste, saphir de ton sombre, perle noire et diamant noir.</translation>
    </message>
    <message>
        <source>Number 8 people are invariably much misunderstood in their lives and perhaps for this reason they feel intensely lonely at heart. Yet beneath a reserved manner they have warm hearts and a strong sense of duty. They are serious, steady and deep in feeling, and they can carry heavy loads without complaint. They may meet delays early in life, but their patience and will to keep going bring them success in the end. They often rise to positions of weight and trust, and their word can be relied upon. They should beware of gloom and of shutting others out, and let their friends see the kindness under their quiet manner. In money they are careful and can build up savings over time. Fresh air, light food and regular rest keep them well. Their loyalty is treasured by friends. They should look for bright company and cheerful work, and make time for simple pleasures. Their lucky days are Saturday, Sunday and Monday, and the later part of their lives is often their happiest.</source>
        <comment>birth 8 dob</comment>
        <translation>Les natifs du nombre 8 sont presque toujours mal compris au cours de leur vie, et c’est peut-être pour cette raison qu’ils se sentent si seuls au fond d’eux-mêmes. Pourtant, sous des manières réservées, ils cachent un cœur chaleureux et un grand sens du devoir. Sérieux, constants et d’une sensibilité profonde, ils peuvent porter de lourdes charges sans se plaindre. Ils rencontrent parfois des retards au début de leur vie, mais leur patience et leur persévérance finissent par leur apporter le succès. Ils accèdent souvent à des postes de poids et de confiance, et l’on peut compter sur leur parole. Ils doivent se garder de la mélancolie et de la tentation de tenir les autres à l’écart, et laisser leurs amis voir la bonté que cache leur air tranquille. En matière d’argent, ils sont prudents et savent se constituer des économies avec le temps. Le grand air, une nourriture légère et un repos régulier les maintiennent en bonne santé. Leurs amis tiennent beaucoup à leur loyauté. Ils doivent rechercher une compagnie gaie et un travail qui leur plaît, et prendre le temps de goûter les plaisirs simples. Leurs jours de chance sont le samedi, le dimanche et le lundi, et la dernière partie de leur vie est souvent la plus heureuse.</translation>
    </message>
    <message>
        <source>From 21st March to April 19th-26th And From 21st October to November 20th-27th</source>
        <comment>birth 9 periods</comment>
        <translation>Du 21 mars au 19–26 avril et du 21 octobre au 20–27 novembre</translation>
    </message>
    <message>
        <source>All shades of Crimson or Red. Also all tones of Rose And Pink.</source>
        <comment>birth 9 colours</comment>
        <translation>Toutes les nuances de cramoisi ou de rouge, ainsi que tous les tons de rose.</translation>
    </message>
    <message>
        <source>Tuesday , Thursday And Friday</source>
        <comment>birth 9 days</comment>
        <translation>Mardi, jeudi et vendredi</translation>
    </message>
    <message>
        <source>Ruby, Garnet And Bloodstone.</source>
        <comment>birth 9 jewels</comment>
        <translation>Rubis, grenat et jaspe sanguin.</translation>
    </message>
    <message>
        <source>Number 9 persons are fighters in all they attempt in life. They have great courage and a strong will, and they do not give up easily. Difficulties seem only to make them more determined, and they often win where others fail. They are energetic and active, and they like to take charge of affairs. They are honest and direct, and they have little patience with deceit or with half-hearted work. A quick temper can cause them trouble, and they should learn to count to ten before they speak in anger. They are loyal and protective towards those they love, and they make brave friends in hard times. They should rest before they are worn out and learn to forgive quickly. Their health needs care, and they should not rush headlong into risks. In money they do well through their own effort, though they may spend freely. They should seek peace at home and with their family. Their lucky days are Tuesday, Thursday and Friday, and red suits them well. Patience will be their best weapon.</source>
        <comment>birth 9 dob</comment>
        <translation>Les natifs du nombre 9 sont des combattants dans tout ce qu’ils entreprennent. Ils ont un grand courage et une forte volonté, et ne renoncent pas facilement. Les difficultés ne font, semble-t-il, que renforcer leur détermination, et ils réussissent souvent là où d’autres échouent. Énergiques et actifs, ils aiment prendre les choses en main. Honnêtes et directs, ils supportent mal la tromperie et le travail bâclé. Leur tempérament emporté peut leur attirer des ennuis, et ils doivent apprendre à compter jusqu’à dix avant de parler sous le coup de la colère. Loyaux et protecteurs envers ceux qu’ils aiment, ils se montrent des amis courageux dans l’adversité. Ils doivent se reposer avant d’être épuisés et apprendre à pardonner vite. Leur santé demande de l’attention, et ils ne doivent pas se lancer tête baissée dans des entreprises risquées. En matière d’argent, ils réussissent par leurs propres efforts, même s’ils dépensent parfois sans compter. Ils doivent rechercher la paix dans leur foyer et au sein de leur famille. Leurs jours de chance sont le mardi, le jeudi et le vendredi, et le rouge leur va bien. La patience sera leur meilleure arme.</translation>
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
        <translation>À noter</translation>
    </message>
    <message>
        <source>REFERENCES</source>
        <translation>RÉFÉRENCES</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Some References Have Been Made To &apos;%1&apos;</source>
        <translation>Certaines indications s’appuient sur l’ouvrage
«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>frmAboutNumero</name>
    <message>
        <source>What Is Numerology?</source>
        <translation>Qu’est-ce que la numérologie&#xa0;?</translation>
    </message>
    <message>
        <source>Numerology - The Science Of Numbers</source>
        <translation>La numérologie – la science des nombres</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>F&amp;ermer</translation>
    </message>
</context>
<context>
    <name>frmCommentsBugs</name>
    <message>
        <source>Comments And Bug Reports - Velmora 2.0</source>
        <translation>Remarques et bogues - Velmora 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Do You Have Any Comments?</source>
        <translation>Avez-vous des remarques&#xa0;?</translation>
    </message>
    <message>
        <source>Have You Found A Bug?</source>
        <translation>Avez-vous trouvé un bogue&#xa0;?</translation>
    </message>
</context>
<context>
    <name>frmEntry</name>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Data Entry Form - Velmora 2.0 </source>
        <translation>Formulaire de saisie - Velmora 2.0 </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date Of Birth Information</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year Of Birth Is Not Necessary</source>
        <translation>Inutile d’indiquer l’année</translation>
    </message>
    <message>
        <source>&amp;Predict</source>
        <translation>&amp;Prédire</translation>
    </message>
    <message>
        <source>Please enter your name here</source>
        <translation>Veuillez saisir votre nom ici</translation>
    </message>
    <message>
        <source>Please enter your date of birth information here</source>
        <translation>Veuillez indiquer ici votre date de naissance</translation>
    </message>
</context>
<context>
    <name>frmError</name>
    <message>
        <source>Suggestion</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>&amp;Enter Name</source>
        <translation>&amp;Saisir le nom</translation>
    </message>
</context>
<context>
    <name>frmPrediction</name>
    <message>
        <source>Predictions - Velmora 2.0</source>
        <translation>Prédictions - Velmora 2.0</translation>
    </message>
    <message>
        <source>Predictions Based On Your Name</source>
        <translation>Prédictions d’après votre nom</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Your Birth Number (Lucky Number)</source>
        <translation>Votre nombre natal (porte-bonheur)</translation>
    </message>
    <message>
        <source>Your Lucky Colours</source>
        <translation>Vos couleurs porte-bonheur</translation>
    </message>
    <message>
        <source>Your Lucky Days</source>
        <translation>Vos jours de chance</translation>
    </message>
    <message>
        <source>Your Lucky Jewels/Stones</source>
        <translation>Vos gemmes/pierres porte-bonheur</translation>
    </message>
    <message>
        <source>Your Best Periods In The Year</source>
        <translation>Vos meilleures périodes de l’année</translation>
    </message>
    <message>
        <source>Predictions Based On Your Date Of Birth</source>
        <translation>Prédictions d’après votre date de naissance</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>F&amp;ermer</translation>
    </message>
    <message>
        <source>Click Here To Close This Window</source>
        <translation>Cliquez ici pour fermer cette fenêtre</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Controls</name>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A white pentagram on black</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Despite all my efforts to make this software error free, <byte value="xd"/>
some bugs might have crept in. If you happen to find <byte value="xd"/>
any of them, please send me word at once by e-mail, <byte value="xd"/>
so they can all be fixed soon. Thank you very much <byte value="xd"/>
for your help! Please write to: velmora@example.org<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send all your comments to velmora@example.org</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;What Is Numerology?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comments And Bugs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>This text is %1 characters long, and the box holds at most %2. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Your Characteristic Number is 10 - Symbolised as the wheel of fortune. Those who carry it know good seasons and lean ones, but each turn tends to leave them a step further on. Trust in your own plans, keep your word, and your good name will travel well. Use what you gain to lift others up with you.</source>
        <comment>name 10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 11 - This is an ominous number to occultists. It asks for care rather than fear. Keep your promises small and sure, speak plainly when something troubles you, and be slow to believe those who flatter you. A quiet watchfulness will keep it kind.</source>
        <comment>name 11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 12 - The symbolism of this number is suffering and anxiety of mind. At times its people may give much and get little. Rest the mind, share cares with friends you trust, and let worry go; calmer days follow.</source>
        <comment>name 12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 13 - This is a number indicating change of plans, place, and such-like, and is not unfortunate, as is generally supposed. The person it rules will often see the ground shift: a home left behind, a plan torn up and redrawn, a road that bends where it was meant to run straight. None of this needs to be feared. Each change clears space for something better, if you meet it with an open heart and do not cling to what has gone. Act with thought rather than haste, and let events ripen before you act. With a patient hand this number opens doors that stay closed to others, and much of its luck comes late.</source>
        <comment>name 13</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 14 - This is a number of movement, combination of people and things, and danger from natural forces, such as tempests, water, air, or fire. Those it rules meet many people and handle many affairs, and trade of every kind tends to go well for them. Still, take sensible care near open water and in rough weather, and guard your health on long journeys. In business, test each offer, read every paper twice, and follow your own judgement rather than a loud voice. Caution is your friend.</source>
        <comment>name 14</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 15 - This is a number of occult significance, of magic and mystery. Those who carry it have a quiet charm that wins people over without any need for force. They are warm, persuasive, and often gifted in music, art or the stage, and favours seem to find them easily. This number is lucky for reaching what one longs for, so long as that charm is used honestly and generously. Kept that way it is a fortunate number, and those who hold it find that help arrives just when it is needed most, often from some unexpected quarter.</source>
        <comment>name 15</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 16 - This number has a most peculiar occult symbolism. It warns of sudden turns, of plans that falter at the last moment and of hopes built higher than their ground will bear. Those who carry it should look ahead, weigh every scheme, and keep their feet on firm ground. Acting with care and patience, they can turn its warnings to good use and come through each storm unharmed and a good deal wiser. </source>
        <comment>name 16</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 17 - This is a highly spiritual number, and is expressed in symbolism by the 8 pointed star of Venus. It speaks of peace, of love, and of a spirit that rises above old hardships. Those who carry it often grow in standing as the years go by, and the good they do is remembered long afterwards. It is a number of hope and steady faith, and it brings good fortune to all who keep to an honest path and listen to their inner voice. Kindness shown by them tends to return twice over.</source>
        <comment>name 17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 18 - This number has a difficult symbolism to translate. It tells of a tug of war between the bright and the shadowed sides of life: quarrels close to home, rivals who wear a friendly face, and plans undone by people working out of sight. Those who carry it should be wary in love and in money, and careful when travelling over water or in bad weather. Yet the number is far from hopeless. The person who meets its trials with courage, and uses strength to protect others rather than to crush them, can turn these warnings aside. Keep clear of anger and revenge, do good quietly, keep accounts in order, and choose confidants slowly. Trust that honest work outlasts every plot, and that patience is its own shield. </source>
        <comment>name 18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 19 - This number is regarded as fortunate and extremely favourable. Those who carry it can expect warmth, esteem and the pleasure of seeing their plans come true, together with a bright and friendly future. Their cheer spreads to the people near them.</source>
        <comment>name 19</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 20 - This number is called &apos;the awakening&apos; also &apos;the judgement.&apos; It speaks of a new purpose and a call to aims larger than oneself, though it does not promise riches on its own. Those who carry it feel a strong duty towards others and are often asked to work for the good of many. Their path runs through times of delay, and they will need faith to wait while results are slow in coming. They must not lose heart, for what they build will last and be remembered. It is not a number of worldly gain, yet it brings inner reward and quiet honour. Those who carry it should listen for the moment when an old task is finished and a new one begins, and step forward without looking back.</source>
        <comment>name 20</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 21- This number is symbolised by the picture of &apos;the universe,&apos; and it is also called &apos;the Crown of the Magi.&apos; It is a number of progress, honours and general success. Those who carry it will rise in life, though often after long toil, so that what they win is earned and lasts. They win respect in later years and find a settled place among friends. It favours plans well prepared and patiently carried out.</source>
        <comment>name 21</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 22 - This number is symbolised by &apos;a Good Man blinded by the folly of others, with a knapsack on his back full of errors.&apos; Those who carry it are good at heart, but they can feel safe when they are not, and they may not see trouble until it is near. They trust freely, are easily led and can put their faith in dreams. Others may lay their own mistakes at their door. Yet the warning can be used well: if they learn to check the facts, to say no when needed, and to rely on their own good sense, the load they carry grows light and their path clears.</source>
        <comment>name 22</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 23 - This number is called &apos;the royal star of the lion.&apos; It brings success in one&apos;s plans, help from those in charge, and good fortune in most matters of life. Those who carry it have a generous and steady heart, and others gladly follow their lead.</source>
        <comment>name 23</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 24 - This number is fortunate. Those who carry it gain through love, loyalty and friendship and do very well when they join forces with others. Their affairs often run smoothly when they least expect it, and a helping hand is rarely far away from them.</source>
        <comment>name 24</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 25 - This is a number denoting strength gained through experience, and benefits obtained through observation of people and things. Its owners learn from every trial and come out much stronger for it. It is not always an easy path, but it is one that ends well for the patient and the watchful.</source>
        <comment>name 25</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 26 - This number is full of the gravest warnings for the future. Those who carry it should choose partners with very great care, refuse schemes that promise too much, and weigh advice before following it. Keep your savings safe, trust your own caution, and let others take the risks you are not sure of.</source>
        <comment>name 26</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 27 - This is a good number and is symbolised as &apos;the sceptre.&apos; Those who carry it have a clear mind and a sound judgement, and they do best when they follow their own plans and ideas rather than the advice of the crowd. Others are glad to be led by them and feel safe in their care. It favours writers, thinkers and all who make new things, and it rewards honest work well done with steady gain. Pride is its one real snare.</source>
        <comment>name 27</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 28 - This number is full of contradictions. Those it rules have real talent and great promise, yet they can lose ground through trusting the wrong people or through sudden reverses, and may have to start more than once. Lay money aside for later years, put agreements in writing, and be careful with partners. Hope and loss may take turns, but never give up; your gifts are real and will carry you again. True friends will stand by you.</source>
        <comment>name 28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 29 - This number indicates uncertainties, treachery, and deception of others. Those who carry it should be cautious in love and in trust, weigh each promise twice, and keep their own counsel. Steady habits and a few true friends bring them safely through its unsettled seasons into quieter years.</source>
        <comment>name 29</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 30 -This is a number of thoughtful deduction, retrospection, and mental superiority over one&apos;s fellows, but, as it seems to belong completely to the mental plane, the persons it represents are likely to put all material things on one side, not because they have to, but because they wish to do so. Those it represents are often alone with their thoughts. It can be a powerful number for those who use it well, and a dull one for those who drift. They should share their ideas freely and stay open to the warmth of family and friends.</source>
        <comment>name 30</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 31- The person that this number represents is self contained, lonely, and isolated from his/her fellows. Loyal friends, patience and a little openness will help them along.</source>
        <comment>name 31</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 32 - This number has a magical power. Those who carry it work well with others and often bring people together for a common aim. They prosper when they hold to their own judgement, but they suffer when they let the stubbornness or folly of others rule their lives. Keep your own plans close, your mind firm and your word good, and this number will reward you richly.</source>
        <comment>name 32</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 37 - This number has a distinct potency of its own. It stands for happy friendships in love and in partnership of every kind. Those who carry it are fortunate in their ties with others and gain through the help of friends. It is a kind and gentle number, bringing harmony and warmth.</source>
        <comment>name 37</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 43 - This is an unfortunate number. Plans made with care may still go astray, and trials may arrive in clusters. Those who carry it must be prudent and patient, lean on true friends, and never lose hope.</source>
        <comment>name 43</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristic Number is 51 - This number has a very powerful potency of its own. Those who carry it have the spirit of a leader and may rise quickly in whatever they take up, chiefly in public service. Yet they must stay alert, guard their safety, and choose their friends with care, for success draws rivals as well as admirers. Calm courage serves them best.</source>
        <comment>name 51</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Full Name For Better Calculations</source>
        <comment>suggestion full</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Short Name For Better Calculations</source>
        <comment>suggestion short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 21st July to 28th August And From 21st March to 28th April</source>
        <comment>birth 1 periods</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All shades of Gold, Yellows and Bronze to Golden Brown</source>
        <comment>birth 1 colours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday and Monday</source>
        <comment>birth 1 days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topaz, Amber, Yellow Diamond and all stones of these colours</source>
        <comment>birth 1 jewels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A person born under the birth number of 1, or any of its series, has the underlying principles of being in his or her work creative, inventive, strongly individual, definite in his or her views, and in consequence more or less obstinate and determined in all they as individuals undertake, more especially if they happen to be born between 21st July and 28th August or from 21st March to 28th April. They like to lead rather than follow, and they are happiest when a task carries their own mark. Ideas come to them quickly, and they have the drive to turn those ideas into something real. Their weakness is impatience: they may push ahead before others are ready, or brush aside good advice because it was not their own. Learning to listen will double their strength. They are generous with praise for the work of others. In money they do best when they build slowly and avoid risky shortcuts. Rest matters for them more than they admit, so they should guard their health.</source>
        <comment>birth 1 dob</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 20th June to 27th July</source>
        <comment>birth 2 periods</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All shades of green, from the darkest to the lightest, also cream and white,  but as far as possible, avoid all dark colours, especially black, purple and dark red.</source>
        <comment>birth 2 colours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday, Monday and Friday</source>
        <comment>birth 2 days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purples, Moonstones, Pale Green Stones</source>
        <comment>birth 2 jewels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number 2 persons are gentle by nature, imaginative, artistic, and romantic. They sense the moods of others quickly and often know what is needed before a word is spoken. Their minds are full of pictures and plans, and they bring grace and taste to whatever they touch; music, poetry and every gentle art come easily to them. They are kind friends and faithful partners, yet they may dream of a thing for a long time before taking the first step. Their fortunes improve when they join with someone practical who can help them carry a plan through. Worry drains their strength more than hard work does, so quiet surroundings, a settled home and regular rest keep them well. In love they are tender and devoted. Kind words mean more to them than they admit. Their advice to themselves should be simple: trust your gifts, finish what you begin, and let your gentleness be a source of courage.</source>
        <comment>birth 2 dob</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 19th February to March  20th-27th And From 21st November to December 20th-27th</source>
        <comment>birth 3 periods</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any shade of Mauve, Violet or Purple. All shades of Blue, Crimson and Rose are also favourable.</source>
        <comment>birth 3 colours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday, Friday and Tuesday</source>
        <comment>birth 3 days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amethyst </source>
        <comment>birth 3 jewels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persons having a 3 for their birth number are decidedly ambitious; they are never satisfied by being in subordinate positions; their aim is to rise in the world, to have control and authority over others. They work hard and steadily, and they are not afraid of responsibility. Order and discipline come naturally to them, and they do well in positions of trust, in teaching or in any work where they can organise others. They are proud and independent, and they do not like to be under obligation to anyone. This pride can make them seem stern, and they may lose friends through a careless word; if they soften their manner, they gain wide support. In money matters they are usually careful and sensible. They should beware of taking on too much at once, for they tend to carry the load of others as well as their own. Their favourable days are Thursday, Friday and Tuesday, and plans begun in their good seasons tend to succeed. Rest and gentle exercise keep them well.</source>
        <comment>birth 3 dob</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 21st June to July 20th-27th And From 22nd July to the end of August</source>
        <comment>birth 4 periods</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All half-shades, half-tones or Electric colours. Electric Blues and Grays seem the best of all.</source>
        <comment>birth 4 colours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday, Sunday And Monday</source>
        <comment>birth 4 days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sapphire (light or dark)</source>
        <comment>birth 4 jewels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number 4 people have a distinct character of their own. They look at the world from an angle of their own and often notice what others overlook. Fresh methods appeal to them, and in their work they are willing to try what has not been tried. They do not make friends easily, yet the friends they make stay for life. They are loyal, practical and hard working, and they are at their best with a clear task and the freedom to do it their own way. Money may come slowly, and they should handle it with care, for they can spend on others more than they can afford. Beneath a firm surface they are sensitive and feel slights deeply, though they rarely show it. Their path is seldom easy, but it is honest and leads to quiet respect. They should trust their own judgement, keep patience in hard times, and let others see the warmth they hold back. A little humour eases their stiff ways and wins allies. Their lucky days are Saturday, Sunday and Monday.</source>
        <comment>birth 4 dob</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 21st May to June 20th-27th And From 21st August to September 20th-27th</source>
        <comment>birth 5 periods</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All shades of Light Gray, White and Glistening materials. Avoid dark colours.</source>
        <comment>birth 5 colours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday And Friday</source>
        <comment>birth 5 days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond and all glittering and shimmering things; also ornaments made of Platinum or Silver.</source>
        <comment>birth 5 jewels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number 5 people make friends easily and get on with almost everyone. They are quick in thought and in speech, lively company, and eager for every new experience. Variety suits them, and they grow restless when life becomes too settled. Ideas come to them easily, and they often find ways to earn from plans that others would not think of. Their danger lies in doing too many things at once and in spending their energy before a task is finished. They should learn to choose, to finish what they begin, and to save for quieter days. They are generous and warm, though they may find it hard to stay with one place or one plan. They gain through trade, writing, speaking and any work that brings them among people. Too much rush can strain their nerves, so they should keep regular hours and take time to be quiet. When they slow down, their best work follows. Music and talk cheer them. Their lucky days are Wednesday and Friday, and light colours suit them best.</source>
        <comment>birth 5 dob</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 20th April to May 20th-27th And From 21st September to October 20th-27th</source>
        <comment>birth 6 periods</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All shades of Blue, from the lightest to the darkest. Also all shades of Rose or Pink. Avoid Black or Dark Purple.</source>
        <comment>birth 6 colours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday , Thursday And Friday</source>
        <comment>birth 6 days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <comment>birth 6 jewels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number 6 people are extremely magnetic; they attract others to them and they are loved and often worshipped by those under them. They love beauty and harmony in every form and make their homes warm and welcoming. They are loyal friends and devoted partners, and they will go to any lengths for those they care about. Art, music and comfort appeal to them, and they have a gift for putting others at ease. They dislike quarrels and will give way for the sake of peace, though once their minds are made up they hold firm. They are often lucky in money, yet they may spend freely on pleasure and on gifts, so they should keep some savings aside. Their warmth draws many people to them, and they should choose with care whom they trust. They do well in work that serves or pleases others. Their health is usually good, but they should take care with rich food and with the strain of worrying over others. Their lucky days are Tuesday, Thursday and Friday, and blue suits them well.</source>
        <comment>birth 6 dob</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 21st June to the end of July</source>
        <comment>birth 7 periods</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All shades of Green. Also White And Yellow. Avoid all dark colours.</source>
        <comment>birth 7 colours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday And  Monday</source>
        <comment>birth 7 days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonstones And Pearls.</source>
        <comment>birth 7 jewels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number 7 people are very independent, original and have strongly marked individuality. They think for themselves and like to find their own way through life. Many of them are drawn to the quieter questions of life and often see beneath the surface of events. Some part of their lives may be spent far from where they began. They are often gifted writers, painters or thinkers, with a dreamy and poetic turn of mind. They do not care much for money for its own sake, and this can leave them short at times, so they should plan ahead and put some savings aside. They make good friends, though they keep a part of themselves private. They do best in calm surroundings and should avoid crowded and noisy places that tire them. Long walks and time by the water restore them. Their intuition is strong and often proves right, and they should learn to trust it. They should take care not to drift, and give their fine ideas a firm form. Their lucky days are Sunday and Monday.</source>
        <comment>birth 7 dob</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From  21st December to January 20th-27th And From that date to February 19th-26th</source>
        <comment>birth 8 periods</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All shades of Dark Gray, Black, Dark Blue and Purple.</source>
        <comment>birth 8 colours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday, Sunday And Monday</source>
        <comment>birth 8 days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amethyst, Dark Toned Sapphire, Black Pearl And Black Diamond.</source>
        <comment>birth 8 jewels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number 8 people are invariably much misunderstood in their lives and perhaps for this reason they feel intensely lonely at heart. Yet beneath a reserved manner they have warm hearts and a strong sense of duty. They are serious, steady and deep in feeling, and they can carry heavy loads without complaint. They may meet delays early in life, but their patience and will to keep going bring them success in the end. They often rise to positions of weight and trust, and their word can be relied upon. They should beware of gloom and of shutting others out, and let their friends see the kindness under their quiet manner. In money they are careful and can build up savings over time. Fresh air, light food and regular rest keep them well. Their loyalty is treasured by friends. They should look for bright company and cheerful work, and make time for simple pleasures. Their lucky days are Saturday, Sunday and Monday, and the later part of their lives is often their happiest.</source>
        <comment>birth 8 dob</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 21st March to April 19th-26th And From 21st October to November 20th-27th</source>
        <comment>birth 9 periods</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All shades of Crimson or Red. Also all tones of Rose And Pink.</source>
        <comment>birth 9 colours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday , Thursday And Friday</source>
        <comment>birth 9 days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruby, Garnet And Bloodstone.</source>
        <comment>birth 9 jewels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number 9 persons are fighters in all they attempt in life. They have great courage and a strong will, and they do not give up easily. Difficulties seem only to make them more determined, and they often win where others fail. They are energetic and active, and they like to take charge of affairs. They are honest and direct, and they have little patience with deceit or with half-hearted work. A quick temper can cause them trouble, and they should learn to count to ten before they speak in anger. They are loyal and protective towards those they love, and they make brave friends in hard times. They should rest before they are worn out and learn to forgive quickly. Their health needs care, and they should not rush headlong into risks. In money they do well through their own effort, though they may spend freely. They should seek peace at home and with their family. Their lucky days are Tuesday, Thursday and Friday, and red suits them well. Patience will be their best weapon.</source>
        <comment>birth 9 dob</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFERENCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some References Have Been Made To &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAboutNumero</name>
    <message>
        <source>What Is Numerology?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerology - The Science Of Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCommentsBugs</name>
    <message>
        <source>Comments And Bug Reports - Velmora 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Have Any Comments?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have You Found A Bug?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEntry</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Entry Form - Velmora 2.0 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Of Birth Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year Of Birth Is Not Necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Predict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your name here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your date of birth information here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmError</name>
    <message>
        <source>Suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enter Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPrediction</name>
    <message>
        <source>Predictions - Velmora 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predictions Based On Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Birth Number (Lucky Number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Lucky Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Lucky Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Lucky Jewels/Stones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Best Periods In The Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predictions Based On Your Date Of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Close This Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

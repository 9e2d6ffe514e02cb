-- The genre tool's reference rows: the four cores of the method, the
-- sub-genres of the content genres, the time, structure, style and reality
-- genres, and the explanations of the tool's help keys.
--
-- The genre pages put these texts into HTML as they stand, each line end
-- as a break, so they hold plain text. The ids of TimeGenre,
-- StructureGenre, StyleGenreCategory and RealityGenre run 1 to n in the
-- order of the genre form's radio items: an idea stores the item's index
-- plus one. StyleGenreMedium rows are listed by id. ContentGenreSub rows
-- belong to the ContentGenre ids of the Foolscap tool's rows.

-- The four cores; the content page and the summary look them up by these
-- exact names.
INSERT INTO "FourCoreFramework" ("id", "core", "content") VALUES
  (1, 'Core Value',
   'Every genre moves along one scale of human value with a positive and a negative end: life and death, love and hate, justice and injustice. Scene by scene the value at stake swings between the two ends; at the climax it comes to rest on one side for good.
If you know the value your story is about, you know what each scene has to change. A scene in which the value does not move is a scene the reader will skim.'),
  (2, 'Core Need',
   'Behind the value stands a basic human need that the reader recognises at once: to stay alive, to be safe, to belong, to be respected, to grow. The genre promises that this need is threatened and fought for.
The core need is what makes readers care. Name it in your protagonist''s terms and let every major choice of the protagonist serve or betray it.'),
  (3, 'Core Emotion',
   'Each genre is read for one feeling above all others: excitement, dread, suspense, romance, triumph, intrigue. The core emotion is the experience the reader paid for.
Test your scenes against it. A love story that never makes the reader long, or a thriller that never makes them afraid, breaks the genre''s promise however well it is written.'),
  (4, 'Core Event',
   'The core event is the one scene that the genre cannot do without: the moment where the value at stake is decided in front of the reader. It is usually the climax of the whole story.
Readers of the genre wait for it from the first page. Build towards it, put your protagonist at the greatest risk in it, and let the outcome follow from the protagonist''s own choice.');

-- The sub-genres of each content genre, grouped into categories. The
-- dialog lists the categories in the order of their first sub-genre.
INSERT INTO "ContentGenreSub" ("id", "ContentGenre_id", "category", "subgenre", "alias", "explanation", "example") VALUES
  -- Action (1)
  (1, 1, 'Adventure', 'Against nature', '',
   'The wilderness, the sea, the cold or the desert is the enemy; the hero must outlast it and bring others home.',
   'The Revenant, Life of Pi, Into Thin Air'),
  (2, 1, 'Adventure', 'Against a monster', 'Creature feature',
   'A creature that cannot be reasoned with hunts the hero and the people around them.',
   'Jaws, Jurassic Park, Moby-Dick'),
  (3, 1, 'Adventure', 'Labyrinth', '',
   'The hero is trapped in a place built or turned against them and must find the way out.',
   'The Poseidon Adventure, The Maze Runner, Die Hard'),
  (4, 1, 'Epic', 'Rebellion', '',
   'A few stand up against an overwhelming power; the fate of many rides on the outcome.',
   'Star Wars, Braveheart, Spartacus'),
  (5, 1, 'Epic', 'Saviour', '',
   'The hero must save a group, a city or a world from destruction, often at great personal cost.',
   'The Lord of the Rings, Independence Day, The Matrix'),
  (6, 1, 'Duel', 'Revenge', '',
   'The hero goes after the one who took something irreplaceable from them.',
   'John Wick, Kill Bill, The Count of Monte Cristo'),
  (7, 1, 'Duel', 'Hunted', 'Manhunt',
   'The hero is the prey of a stronger pursuer and must turn the hunt around.',
   'The Fugitive, First Blood, North by Northwest'),
  (8, 1, 'Clock', 'Countdown', 'Race against time',
   'A deadline drives every scene: a bomb, a launch, a storm front that cannot be stopped, only beaten.',
   'Speed, Armageddon, High Noon'),
  (9, 1, 'Clock', 'Ransom', '',
   'Someone the hero loves is held until a price is paid or a rescue succeeds in time.',
   'Taken, Ransom, Man on Fire'),
  -- War (2)
  (10, 2, 'Heroic', 'Pro-war', 'Heroic war story',
   'Courage and sacrifice win a war worth fighting; the story honours those who fought it.',
   'Saving Private Ryan, The Longest Day'),
  (11, 2, 'Heroic', 'Mission', '',
   'A unit is sent after one objective behind enemy lines, and the mission costs more than anyone planned.',
   'The Guns of Navarone, The Dirty Dozen, 1917'),
  (12, 2, 'Heroic', 'Last stand', 'Siege',
   'A small force holds a position against an enemy that should overrun it.',
   'Zulu, The Alamo, 300'),
  (13, 2, 'Tragic', 'Anti-war', '',
   'The war destroys those who fight it, and the story refuses to make it glorious.',
   'All Quiet on the Western Front, Paths of Glory, Apocalypse Now'),
  (14, 2, 'Tragic', 'Home front', 'Brothers in arms at home',
   'The cost of the war for those who wait for the soldiers and for those who come back changed.',
   'The Best Years of Our Lives, Atonement, Born on the Fourth of July'),
  (15, 2, 'Kinship', 'Band of brothers', '',
   'The bond between soldiers becomes the real cause; they fight for each other more than for a flag.',
   'Band of Brothers, Black Hawk Down, The Thin Red Line'),
  (16, 2, 'Kinship', 'Resistance', '',
   'Ordinary people fight an occupying force in secret, and every act of defiance puts the group at risk.',
   'Army of Shadows, The Book Thief, Defiance'),
  -- Horror (3)
  (17, 3, 'Uncanny', 'Slasher', '',
   'A human killer picks off the victims one by one; the monster can be explained but hardly stopped.',
   'Halloween, Scream, Psycho'),
  (18, 3, 'Uncanny', 'Creature', '',
   'A monster of flesh, from nature or from a laboratory, that the victims come to understand too late.',
   'Alien, The Thing, The Fly'),
  (19, 3, 'Supernatural', 'Haunting', '',
   'A place is possessed by something that does not belong to this world and will not let the living go.',
   'The Haunting of Hill House, The Shining, The Others'),
  (20, 3, 'Supernatural', 'Possession', '',
   'An evil force takes over a body or a mind, and those who love the victim must fight it.',
   'The Exorcist, Hereditary, The Omen'),
  (21, 3, 'Ambiguous', 'Psychological horror', '',
   'The reader never learns for sure whether the monster is real or born in the victim''s mind.',
   'The Turn of the Screw, The Babadook, Jacob''s Ladder'),
  -- Crime (4)
  (22, 4, 'Mystery', 'Whodunit', 'Murder mystery',
   'A crime, a closed circle of suspects and a detective who assembles the clues; the reader plays along.',
   'Murder on the Orient Express, Knives Out, The Name of the Rose'),
  (23, 4, 'Mystery', 'Cosy', '',
   'An amateur sleuth in a small community; violence stays off the page and order is restored.',
   'The Murder at the Vicarage, The Thursday Murder Club, Father Brown'),
  (24, 4, 'Detective', 'Private eye', '',
   'A lone investigator outside the police follows the case into a corrupt world.',
   'The Maltese Falcon, The Big Sleep, Chinatown'),
  (25, 4, 'Detective', 'Police procedural', '',
   'The case is solved by the routine, the rules and the politics of real police work.',
   'The Wire, Prime Suspect, The Killing'),
  (26, 4, 'Criminals', 'Caper', 'Heist',
   'The story follows the criminals through the plan, the job and what goes wrong with it.',
   'Ocean''s Eleven, The Italian Job, Rififi'),
  (27, 4, 'Criminals', 'Organised crime', 'Gangster',
   'The rise and fall of a criminal family or organisation and the price it demands of its members.',
   'The Godfather, Goodfellas, Gomorrah'),
  (28, 4, 'Criminals', 'Prison', '',
   'Justice or injustice is fought out behind bars, often with an escape at its heart.',
   'The Shawshank Redemption, Escape from Alcatraz, Papillon'),
  (29, 4, 'Institutions', 'Courtroom', 'Legal drama',
   'Truth and justice are decided in a trial; the lawyer is the detective.',
   'To Kill a Mockingbird, Anatomy of a Murder, Witness for the Prosecution'),
  (30, 4, 'Institutions', 'Newsroom', '',
   'Reporters uncover a crime that the powerful want to stay buried.',
   'All the President''s Men, Spotlight, The Post'),
  (31, 4, 'Institutions', 'Espionage', '',
   'A betrayal inside a secret service is hunted down like a crime.',
   'Tinker Tailor Soldier Spy, The Ipcress File'),
  -- Thriller (5)
  (32, 5, 'Mind', 'Psychological', '',
   'The danger is hidden in the people closest to the victim, and the victim''s own judgement is under attack.',
   'Gone Girl, Rebecca, Gaslight'),
  (33, 5, 'Mind', 'Serial killer', '',
   'An investigator must get inside the mind of a killer before the next victim dies.',
   'The Silence of the Lambs, Se7en, Mindhunter'),
  (34, 5, 'Profession', 'Legal', '',
   'A lawyer discovers that the law itself has become the weapon of a deadly enemy.',
   'The Firm, The Pelican Brief, Primal Fear'),
  (35, 5, 'Profession', 'Medical', '',
   'A hospital or a laboratory hides a danger to life that only one doctor suspects.',
   'Coma, Outbreak, Contagion'),
  (36, 5, 'Profession', 'Techno-thriller', '',
   'Technology in the wrong hands, or out of control, threatens thousands of lives.',
   'The Hunt for Red October, The Andromeda Strain, WarGames'),
  (37, 5, 'Power', 'Political', '',
   'A plot against a government, a leader or an election, and one person who can stop it.',
   'The Manchurian Candidate, The Day of the Jackal, House of Cards'),
  (38, 5, 'Power', 'Espionage', 'Spy thriller',
   'An agent plays a deadly game of deception between nations and trusts no one.',
   'The Spy Who Came in from the Cold, The Bourne Identity, Casino Royale'),
  (39, 5, 'Power', 'Conspiracy', '',
   'An ordinary person stumbles on a secret that powerful people will kill to protect.',
   'Three Days of the Condor, The Parallax View, Enemy of the State'),
  -- Western (6)
  (40, 6, 'Classic', 'Classic western', '',
   'A lone hero brings order to a frontier town against outlaws or land barons, then rides on.',
   'Shane, Stagecoach, My Darling Clementine'),
  (41, 6, 'Classic', 'Vengeance', '',
   'The hero rides out after those who destroyed a home or a family.',
   'True Grit, The Searchers, Once Upon a Time in the West'),
  (42, 6, 'Classic', 'Professional', 'Hired guns',
   'A group of gunmen is hired to defend the weak and comes to fight for more than the money.',
   'The Magnificent Seven, Rio Bravo, Seven Samurai'),
  (43, 6, 'Late West', 'Transition', '',
   'The frontier is closing: railways, law and money end the world in which the hero made sense.',
   'The Man Who Shot Liberty Valance, The Wild Bunch, Butch Cassidy and the Sundance Kid'),
  (44, 6, 'Late West', 'Revisionist', '',
   'The myths of the West are taken apart: heroes are killers, and the law serves the strong.',
   'Unforgiven, McCabe and Mrs. Miller, Little Big Man'),
  (45, 6, 'New frontiers', 'Modern western', 'Neo-western',
   'The western''s conflicts of freedom and control, set in the present day.',
   'No Country for Old Men, Hell or High Water, Logan'),
  (46, 6, 'New frontiers', 'Space western', '',
   'Settlers, outlaws and lawmen on a frontier among the stars.',
   'Firefly, The Mandalorian, Outland'),
  -- Love (7)
  (47, 7, 'Courtship', 'Friends to lovers', '',
   'Two people who know each other well slowly discover that what they feel is love.',
   'When Harry Met Sally, Emma, One Day'),
  (48, 7, 'Courtship', 'Enemies to lovers', '',
   'Pride and prejudice keep two people apart until they learn to see each other truly.',
   'Pride and Prejudice, Much Ado About Nothing, The Shop Around the Corner'),
  (49, 7, 'Courtship', 'Second chance', '',
   'Lovers who lost each other meet again and must overcome what parted them.',
   'Persuasion, The Notebook, Before Sunset'),
  (50, 7, 'Marriage', 'Marriage in crisis', '',
   'An established couple must find out whether their love can survive what is tearing it apart.',
   'Scenes from a Marriage, Revolutionary Road, Marriage Story'),
  (51, 7, 'Obsession', 'Possessive love', '',
   'Desire turns into possession and threatens to destroy the lovers and those around them.',
   'Wuthering Heights, Fatal Attraction, Vertigo'),
  (52, 7, 'Obsession', 'Forbidden love', '',
   'Family, society or the law forbid the love, and the lovers must decide what they will risk for it.',
   'Romeo and Juliet, Brokeback Mountain, Anna Karenina'),
  -- Performance (8)
  (53, 8, 'Sports', 'Big game', 'Sports drama',
   'An athlete or a team prepares for the big game and must prove themselves when it counts.',
   'Rocky, Friday Night Lights, Moneyball'),
  (54, 8, 'Sports', 'Competition', '',
   'A contest of skill outside sport: chess, spelling, cooking, where the whole world is watching.',
   'The Queen''s Gambit, Searching for Bobby Fischer'),
  (55, 8, 'Art', 'Music', '',
   'A musician fights for mastery and recognition, and the performance is the test.',
   'Whiplash, A Star Is Born, Amadeus'),
  (56, 8, 'Art', 'Stage and screen', '',
   'An actor or dancer stakes everything on one role.',
   'Black Swan, Birdman, All About Eve'),
  (57, 8, 'Art', 'Talent show', '',
   'Outsiders enter a public contest where they risk being laughed at.',
   'Little Miss Sunshine, Pitch Perfect, The Full Monty'),
  (58, 8, 'Business', 'The pitch', '',
   'An entrepreneur or a salesperson must deliver in front of clients, investors or rivals.',
   'The Social Network, Jerry Maguire, Glengarry Glen Ross'),
  (59, 8, 'Business', 'Courtroom performance', '',
   'The trial as a stage: what matters is the lawyer''s performance, not the crime.',
   'A Few Good Men, My Cousin Vinny, The Verdict'),
  -- Society (9)
  (60, 9, 'Family', 'Domestic', '',
   'Power within a family: who rules, who is silenced, and who finally speaks up.',
   'King Lear, The Corrections, Ordinary People'),
  (61, 9, 'State', 'Political', '',
   'The powerless take on a corrupt government or leader.',
   'All the King''s Men, Mr. Smith Goes to Washington, Animal Farm'),
  (62, 9, 'State', 'Historical', '',
   'A real turning point of history seen through those who lived it and fought over it.',
   'Wolf Hall, A Tale of Two Cities, Lincoln'),
  (63, 9, 'State', 'Dystopian', '',
   'A society of the future or of another world shows where the abuse of power leads.',
   'Nineteen Eighty-Four, The Hunger Games, Brave New World'),
  (64, 9, 'Rights', 'Women''s rights', '',
   'Women fight for the freedom and the voice that their society denies them.',
   'The Handmaid''s Tale, Suffragette, The Color Purple'),
  (65, 9, 'Rights', 'Minority rights', 'Civil rights',
   'A group held down by its society claims its rights, and the cost of claiming them.',
   'Selma, The Help, Invisible Man'),
  (66, 9, 'Work', 'Workplace', '',
   'Employees stand up to the company, the factory or the institution that exploits them.',
   'Norma Rae, Erin Brockovich, The Jungle'),
  -- Worldview (10)
  (67, 10, 'Growth', 'Maturation', 'Coming of age',
   'A young protagonist leaves innocence behind and finds a more complex, truer view of the world.',
   'The Catcher in the Rye, Lady Bird, Stand by Me'),
  (68, 10, 'Growth', 'Education', '',
   'A protagonist who sees no meaning in life finds it, often through a teacher or a friend.',
   'Good Will Hunting, Dead Poets Society, Educating Rita'),
  (69, 10, 'Loss', 'Disillusionment', '',
   'A belief that held the protagonist''s world together breaks, and they must live without it.',
   'The Great Gatsby, Citizen Kane, The Remains of the Day'),
  (70, 10, 'Discovery', 'Revelation', '',
   'A hidden truth comes to light and changes everything the protagonist thought they knew.',
   'Oedipus Rex, The Sixth Sense, Atonement'),
  -- Morality (11)
  (71, 11, 'Redemption', 'Change of heart', '',
   'A selfish protagonist learns to act for others and is changed for the better.',
   'A Christmas Carol, Schindler''s List, Groundhog Day'),
  (72, 11, 'Punishment', 'Downfall', '',
   'A protagonist who chooses selfishness again and again pays the price for it.',
   'Macbeth, The Picture of Dorian Gray, There Will Be Blood'),
  (73, 11, 'Testing', 'Triumph', '',
   'A good protagonist is tempted or pressed to give up what they believe, and holds firm.',
   'High Noon, A Man for All Seasons, Hacksaw Ridge'),
  (74, 11, 'Testing', 'Surrender', '',
   'A good protagonist is tempted and gives in, and the story shows what that costs.',
   'The Godfather Part II, Breaking Bad'),
  -- Status (12)
  (75, 12, 'Rise', 'Admiration', '',
   'The protagonist rises by merit and keeps their integrity; the reader admires the climb.',
   'Hidden Figures, Jane Eyre, The Pursuit of Happyness'),
  (76, 12, 'Rise', 'Sentimental', '',
   'An underdog with little going for them wins a small but heartfelt rise against all odds.',
   'Cinderella, Slumdog Millionaire, Billy Elliot'),
  (77, 12, 'Fall', 'Pathetic', '',
   'The protagonist fails through no fault of their own; the world simply has no place for them.',
   'Death of a Salesman, Of Mice and Men'),
  (78, 12, 'Fall', 'Tragic', '',
   'The protagonist gains status and loses it again through their own flaw.',
   'Scarface, The Wolf of Wall Street, Citizen Kane');

-- The time genre: how long the story is, and so how long the reader
-- spends with it. In the order of the radio items.
INSERT INTO "TimeGenre" ("id", "caption", "content", "description") VALUES
  (1, 'Flash Fiction', 'Word count: less than 1,000 words',
   'A single moment, read in a minute or two. There is room for one character, one situation and one turn, often in the very last line.
Start as late as possible, leave the backstory out and let the reader fill in what you do not say.'),
  (2, 'Short Story', 'Word count: up to 7,500 words',
   'One complete story read in one sitting. It usually follows a single protagonist through one central conflict with a handful of scenes.
Every scene must move the value at stake; there is no space for subplots.'),
  (3, 'Novelette', 'Word count: 7,500 to 17,500 words',
   'Longer than a short story, shorter than a novella. There is room for a few fully drawn characters and for several turning points, but still for one main line of action.'),
  (4, 'Novella', 'Word count: 17,500 to 40,000 words',
   'A story that can be read in an evening or two. It can show a character change in depth and follow one or two subplots, while keeping the focus and pace of a shorter form.'),
  (5, 'Novel', 'Word count: 40,000 to 100,000 words',
   'The full-length book. It carries a global story through all four quadrants, from the Beginning Hook through the Middle Build-Up and Break-Down to the Ending Pay Off, with several subplots and a cast of supporting characters.
Most publishers of genre fiction expect 70,000 to 100,000 words.'),
  (6, 'Epic Novel', 'Word count: more than 100,000 words',
   'A long book, or a series, with many viewpoints, storylines and years of story time. Readers commit weeks to it and expect a world they can live in.
Plan the global story first, so that every storyline pays into the same ending.');

-- The structure genre: how the story is built. In the order of the radio
-- items.
INSERT INTO "StructureGenre" ("id", "caption", "content", "description") VALUES
  (1, 'Archplot', 'The classic design: one active protagonist, a clear goal, a closed ending.',
   'A single protagonist pursues what they want against forces of antagonism, through time that flows forward in a world that follows its own rules, to a climax that cannot be reversed.
Most popular fiction is built this way, because it satisfies the reader''s wish for cause and effect and for a meaningful ending.'),
  (2, 'Miniplot', 'The minimal design: an inner struggle, several protagonists, an open ending.',
   'The conflict moves inward or spreads over several characters; the protagonist may be passive, and the ending may leave questions open.
Miniplot keeps the story''s shape but reduces it. It suits quiet literary stories and portraits of a group.'),
  (3, 'Antiplot', 'The anti-structure: coincidence, broken time and rules that do not hold.',
   'Antiplot turns the classic design upside down: events happen by chance, time jumps or loops, and the world need not be consistent.
It rebels against the expectations of the reader and works best when the writer masters the classic forms it breaks.');

-- The style genre: its two categories, in the order of the radio items,
-- and the media it is told in.
INSERT INTO "StyleGenreCategory" ("id", "caption", "content", "description") VALUES
  (1, 'Drama', 'The story is told seriously: the reader is meant to feel its weight.',
   'In a drama the characters'' suffering is taken at face value, and the reader shares their fears and hopes. Tension comes from what may be lost.
Drama does not exclude humour, but the jokes never take the danger away.'),
  (2, 'Comedy', 'The story is told with a light hand: the reader is meant to laugh.',
   'In a comedy the reader keeps a little distance from the characters and laughs at their blunders, their pride and their schemes. The stakes may be high, but we trust that things will come right.
Comedy needs precise timing and characters who take themselves completely seriously.');

INSERT INTO "StyleGenreMedium" ("id", "caption", "content") VALUES
  (1, 'Literary', 'Prose for the page: a narrator''s voice, inner thoughts and description carry the story. The reader imagines everything, so the words themselves are the experience.'),
  (2, 'Epistolary', 'The story told through documents: letters, diary entries, messages, reports. The reader pieces events together from what the characters chose to write down.'),
  (3, 'Poetic', 'Verse or highly rhythmic prose, where sound and image count as much as events. Suits short forms and stories that live from mood.'),
  (4, 'Theatrical', 'Written for the stage: the story lives in dialogue and in what actors can show in one space in front of an audience.'),
  (5, 'Cinematic', 'Written for the screen: the story is told in pictures and action, scene by scene, with as few words as possible.'),
  (6, 'Musical', 'Songs carry the emotional turns of the story; a character sings when speaking is no longer enough.'),
  (7, 'Documentary', 'The story stays close to real events and people, and invites the reader to take it as true.'),
  (8, 'Animated', 'Told in drawn or modelled images, where anything that can be imagined can be shown.'),
  (9, 'Graphic', 'Comics and graphic novels: panels, pictures and words together; the gaps between the panels are where the reader''s imagination works.');

-- The reality genre: how closely the story keeps to the world as we know
-- it. In the order of the radio items; the spectrum shows where each one
-- stands, in capitals.
INSERT INTO "RealityGenre" ("id", "caption", "content", "description", "spectrum") VALUES
  (1, 'Absurdism', 'The world follows no rules the characters, or the reader, can count on.',
   'Absurdist stories show a universe without meaning or order: cause and effect break down, and the characters struggle on regardless. The humour and the horror come from the same place.
Use it when the story''s point is the absence of sense itself.',
   'Factualism - Realism - Fantasy - ABSURDISM
Farthest from the world as we know it: not even its own rules hold.'),
  (2, 'Factualism', 'The story tells what really happened, or could be checked.',
   'Factualism keeps to documented events and real people: biography, history, true crime. The writer may shape and dramatise, but not invent what matters.
Readers trust the story because it is true; every invented detail risks that trust.',
   'FACTUALISM - Realism - Fantasy - Absurdism
Closest to the world as it is: the events happened.'),
  (3, 'Realism', 'Invented events in a world that works like ours.',
   'The characters and their story are made up, but nothing happens that could not happen in our world. The reader believes the story because it obeys the rules of everyday life.
Most contemporary and historical fiction is realistic.',
   'Factualism - REALISM - Fantasy - Absurdism
Close to the world as it is: the events could have happened.'),
  (4, 'Fantasy', 'A world with rules of its own: magic, the future, other worlds.',
   'Fantasy, science fiction and fairy tales change the rules of reality, but keep to the rules they set up. The reader accepts the impossible as long as the world stays consistent.
Decide early what is possible in your world and what it costs, and never break that promise to solve a problem.',
   'Factualism - Realism - FANTASY - Absurdism
Away from the world as we know it, but true to its own rules.');

-- The explanations beside the genre form. "ContentGenre" comes with the
-- Foolscap tool's rows. An entry's default content, to which the writer
-- can go back, is the shipped content.
INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('FCFCoreValue', 'The core value at stake',
   '<p>Every content genre is about one human value that swings between two poles: <i>life / death</i>, <i>love / hate</i>, <i>justice / injustice</i>, <i>success / failure</i>. This is the value at stake in your story.</p>
<p>Scene by scene the value moves, sometimes towards the positive pole, sometimes towards the negative one. By the climax it has come to rest on one side, and that movement is what the reader experiences as the story.</p>
<p>The upper list shows the values of the content genres. Choose one to see the genres that are built around it, or choose a genre in the lower list first to see its value. Several genres can share a value: a thriller and a horror story both put life at stake, but they promise a different experience.</p>
<p>The value you choose is also the test for every scene you write: if the value does not change in a scene, the scene does not yet earn its place.</p>',
   NULL, NULL),
  ('TimeGenre', 'Time genre: how long your story is',
   '<p>The time genre describes how much time the reader spends with your story, measured in words, and how much time passes for your characters inside it.</p>
<p><b>Length.</b> Flash fiction is read in a minute, a short story in one sitting, a novella in an evening or two, a novel over days, an epic over weeks. The longer the form, the more characters, subplots and turning points it can carry; the shorter the form, the sharper its focus must be.</p>
<p><b>Duration for the avatars.</b> Write down how long the story lasts for your characters: one night, a summer, a lifetime. A short span gives urgency and tension; a long one gives room for change and for the passage of time itself to become a theme.</p>
<p>Both choices shape your outline: a story of 80,000 words that covers a single day needs many scenes close together, a novella that spans thirty years needs bold jumps.</p>',
   NULL, NULL),
  ('StructureGenre', 'Structure genre: how your story is built',
   '<p>The structure genre describes the shape of the events, from the classic form to its opposite.</p>
<ul>
<li><b>Archplot</b>: one active protagonist wants something, struggles against opposition in a consistent world and reaches an ending that cannot be undone. It is the form most readers expect.</li>
<li><b>Miniplot</b>: the conflict turns inward or is shared by several characters, the protagonist may react more than act, and the ending may stay open.</li>
<li><b>Antiplot</b>: coincidence replaces cause and effect, time is broken up, and the world need not obey its own rules.</li>
</ul>
<p>The further you move from archplot, the smaller your audience tends to be and the more skill the form demands. Choose the structure that serves what your story has to say, not the one that seems most original.</p>',
   NULL, NULL),
  ('StyleGenre', 'Style genre: the tone and the medium',
   '<p>The style genre describes how the story is told: its tone and the medium it is made for.</p>
<p><b>Category.</b> In a <i>drama</i> the reader shares the characters'' fears and feels what is at stake. In a <i>comedy</i> the reader keeps a little distance and laughs at the characters'' mistakes, trusting that things will come right. The same plot can be written either way; the choice decides which scenes you play for tension and which for laughs.</p>
<p><b>Medium.</b> Prose, letters and diaries, verse, the stage, the screen, songs, pictures: each medium tells a story with different means. Choose the one you write for, and let its strengths lead you: inner thoughts in prose, action in film, dialogue on stage.</p>
<p>Choose a category and a medium to see what they mean for your story, then store both with <i>Set style genre</i>.</p>',
   NULL, NULL),
  ('RealityGenre', 'Reality genre: how realistic your story is',
   '<p>The reality genre describes how closely your story keeps to the world as the reader knows it. Think of it as a line with four marks:</p>
<ul>
<li><b>Factualism</b>: the events really happened; biography, history, true crime.</li>
<li><b>Realism</b>: the events are invented but could happen in our world.</li>
<li><b>Fantasy</b>: the world has rules of its own, such as magic or future technology, and keeps to them.</li>
<li><b>Absurdism</b>: no rules hold at all; the lack of meaning is the point.</li>
</ul>
<p>Whatever you choose, you make a promise to the reader about what can happen. Keep it: a realistic story that suddenly needs a miracle, or a fantasy world whose magic changes whenever the plot needs it, loses the reader''s trust.</p>
<p>Use the comment field to note the rules of your world: what is possible, and what it costs.</p>',
   NULL, NULL);

UPDATE "Dictionary" SET "defContent" = "content"
 WHERE "fldName" IN ('FCFCoreValue', 'TimeGenre', 'StructureGenre', 'StyleGenre', 'RealityGenre');

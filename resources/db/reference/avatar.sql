-- The avatar tool's reference rows: the roles and sexes an avatar can be
-- given, the items its build-up and break-down ratings choose from, the
-- report line of every rating column ("@value" is replaced by the item
-- chosen), the archetypes it can be given, and the explanations shown
-- beside its form.

-- The avatar list is ordered by role id: the leading roles first.
INSERT INTO "AvatarRole" ("id", "caption") VALUES
  (1, 'Protagonist'),
  (2, 'Antagonist'),
  (3, 'Love interest'),
  (4, 'Mentor'),
  (5, 'Ally'),
  (6, 'Confidant'),
  (7, 'Supporting avatar'),
  (8, 'Background avatar');

INSERT INTO "AvatarSex" ("id", "caption") VALUES
  (1, 'Female'),
  (2, 'Male'),
  (3, 'Non-binary'),
  (4, 'Not specified');

-- How strongly a mode marks the avatar. A rating stores the points, and a
-- popup finds its row again by them, so every item has points of its own;
-- the score counts a positive product as enlivening, a negative one as
-- depleting, so the items lie on both sides of zero. Within one group no
-- item may be chosen twice.
INSERT INTO "BeatsValenceItems" ("id", "caption", "points") VALUES
  (1, 'Dominant', 3),
  (2, 'Frequent', 2),
  (3, 'Occasional', 1),
  (4, 'Rare', -1),
  (5, 'Never', -2);

-- How fast the avatar passes from one mode to the next.
INSERT INTO "BreakDownReactionTime" ("id", "caption") VALUES
  (1, 'At once'),
  (2, 'Within seconds'),
  (3, 'Within minutes'),
  (4, 'Within hours'),
  (5, 'Within days'),
  (6, 'Not at all');

-- How long the avatar stays in the mode it has reached.
INSERT INTO "BreakDownDwellTime" ("id", "caption") VALUES
  (1, 'A moment'),
  (2, 'Minutes'),
  (3, 'Hours'),
  (4, 'Days'),
  (5, 'Weeks or longer'),
  (6, 'Until something forces a change');

INSERT INTO "BeatsItems" ("fldName", "description") VALUES
  ('ExternalSourceEnabling', 'Enabling agency, helping others reach what they are after: @value'),
  ('ExternalSourceRedirecting', 'Redirecting agency, steering others towards another goal: @value'),
  ('ExternalSourceDefeating', 'Defeating agency, keeping others from their goal: @value'),
  ('InternalSourcePerspectival', 'Perspectival complexity, taking in many points of view: @value'),
  ('InternalSourcePropositional', 'Propositional order, holding on to rules and fixed beliefs: @value'),
  ('InternalSourceParticipatory', 'Participatory chaos, acting on the impulse of the moment: @value'),
  ('ExternalSubsourceLuminary', 'Stresses what they share with others (luminary): @value'),
  ('ExternalSubsourceShadow', 'Stresses what sets them apart from others (shadow): @value'),
  ('ExternalSubsourceSovereign', 'Weighs what they share against what divides them (sovereign): @value'),
  ('InternalSubsourceEgoic', 'Pursues an advantage for themselves (egoic): @value'),
  ('InternalSubsourceSelf', 'Pursues what serves the whole group (self): @value'),
  ('InternalSubsourceSoul', 'Pursues a world that fits their inner conviction (soul): @value'),
  ('TimePotential', 'Acts through gestures, looks and silence: @value'),
  ('TimePossibility', 'Acts through words, spoken or written: @value'),
  ('TimeActuality', 'Acts through touch, force or the giving and taking of things: @value'),
  ('DegreeMicro', 'Lives in the present moment: @value'),
  ('DegreeMacro', 'Lives for plans and the future: @value'),
  ('DegreeMeta', 'Enjoys the present and keeps the future in mind: @value'),
  ('BDRTNovFreeze', 'From novelty to freezing, the avatar reacts: @value'),
  ('BDRTFreezeFlight', 'From freezing to flight, the avatar reacts: @value'),
  ('BDRTFlightFight', 'From flight to fight, the avatar reacts: @value'),
  ('BDDTNovFreeze', 'Frozen, the avatar stays: @value'),
  ('BDDTFreezeFlight', 'In flight, the avatar stays: @value'),
  ('BDDTFlightFight', 'Fighting, the avatar stays: @value');

-- The archetypes an avatar can be given: one methodology (the chooser opens
-- on the one with the lowest id and knows the categories of "Jungian"
-- only), its four core desires, and twelve archetypes, three per core
-- desire. Each archetype has the methodology of its core desire and a text
-- for each of the seven categories of the chooser (the columns desire to
-- shadow); the chooser lists an archetype by that text, so the three
-- archetypes of a core desire differ in every category. The pictures are
-- the file names of the maker's picture folder.
INSERT INTO "CharacterMethodology" ("id", "caption", "description", "source") VALUES
  (1, 'Jungian',
   'Archetypes are patterns of character that storytellers of every age and culture have found again and again: the child who trusts, the rebel who breaks the rules, the ruler who keeps order. Readers recognise them at once, long before they could name them, and that recognition gives an avatar depth on the first page.

This methodology groups twelve archetypes by the core desire that drives them. Three archetypes long for paradise (Innocent, Explorer, Sage), three want to leave a mark on the world (Hero, Outlaw, Magician), three seek to belong (Everyman, Lover, Jester) and three want to give the world a structure (Caregiver, Creator, Ruler).

Choose a core desire first, then a category (what the archetype desires, its gift, its strategy, how it acts, what it fears, the trap it falls into, its shadow), and pick the line that fits your avatar. The page beside the form then shows the whole archetype. An avatar may have more than one archetype: a mentor can be a Sage and a Jester at once, and a protagonist often moves from one archetype to another in the course of the story.

An archetype is a starting point, not a cage. Use it to understand what your avatar wants at the deepest level and how it will go wrong under pressure, then give it the details that only your story has.',
   '<p>The idea of archetypes goes back to the analytical psychology of C. G. Jung, who described recurring figures of myth and dream as expressions of a shared human imagination. The grouping into twelve figures and four core desires is a common storytelling form of that idea; the descriptions here are written for Quillnest.</p>');

INSERT INTO "CharacterGoal" ("id", "CharacterMethodology_id", "caption", "keyword", "description") VALUES
  (1, 1, 'Yearning for paradise', 'Fulfilment',
   'These avatars believe that a better, truer state of being exists and want to reach it: the Innocent by staying good, the Explorer by searching the world, the Sage by understanding it. They are driven from within, and their stories ask whether the paradise they seek can be found or must be made.'),
  (2, 1, 'Leaving a mark on the world', 'Mastery',
   'These avatars want to change things and prove what they are worth: the Hero by overcoming a challenge, the Outlaw by breaking what is rotten, the Magician by transforming what is. They take risks, and their stories ask what the change costs and who pays for it.'),
  (3, 1, 'Belonging to others', 'Connection',
   'These avatars want to be part of something and not be left alone: the Everyman by fitting in, the Lover by being close to someone, the Jester by sharing joy. Their stories are about relationships, and they ask what an avatar is willing to give up for the sake of the others.'),
  (4, 1, 'Giving the world a structure', 'Stability',
   'These avatars want to hold the world together: the Caregiver by protecting others, the Creator by shaping something lasting, the Ruler by keeping order. They take responsibility, and their stories ask where care turns into control.');

INSERT INTO "CharacterArchetype" ("id", "CharacterGoal_id", "CharacterMethodology_id", "caption", "captionalternate",
  "description", "examples", "coredesire", "image", "desire", "gift", "action", "strategy", "fear", "trap", "shadow",
  "incitingincident", "level1", "level2", "level3") VALUES
  (1, 1, 1, 'Innocent', 'Dreamer, Optimist',
   'The Innocent trusts that the world is good and that doing the right thing will be rewarded. This trust is disarming: others want to protect the Innocent, and some want to exploit it.
In a story the Innocent often stands for a lost or threatened paradise. Its arc is the loss of naive trust and, at best, the gain of a trust that knows the dark and chooses the good anyway.',
   'Dorothy in The Wonderful Wizard of Oz, Candide, Prince Myshkin in The Idiot',
   'to be safe and happy', 'jungian-innocent.png',
   'To live happily in a world that is safe and good',
   'Faith and optimism that bring out the best in others',
   'Keeps promises, follows the rules, sees the good in everyone',
   'Does what is right and avoids conflict',
   'Being punished or abandoned for doing something wrong',
   'Naivety: does not see a danger until it is too late',
   'Denial: refuses to see the harm that is done and obeys blindly',
   'The safe world breaks: a betrayal, a loss or a fall shows that goodness is not guaranteed.',
   'Clings to a protected world and depends on others to keep it safe.',
   'Accepts that the world has flaws and sets out to restore what is good in it.',
   'Trusts out of experience, not ignorance: chooses the good while knowing what evil is.'),
  (2, 1, 1, 'Explorer', 'Seeker, Wanderer',
   'The Explorer cannot stay where life is narrow. Curiosity and restlessness drive it out of every cage, whether a village, a marriage or a belief.
Stories of Explorers are journeys. The outer journey mirrors an inner one: the Explorer is really looking for itself, and the story asks whether it can ever arrive anywhere.',
   'Gulliver in Gulliver''s Travels, Huckleberry Finn, Phileas Fogg in Around the World in Eighty Days',
   'to find freedom and itself', 'jungian-explorer.png',
   'To be free and to find out who it really is',
   'Independence, curiosity and the courage to leave the known',
   'Travels, searches, tries out the new and the strange',
   'Escapes boredom by seeking new experiences',
   'Being trapped, conforming or living an empty life',
   'Restlessness: keeps moving and never commits to anything',
   'Alienation: wanders so long that it belongs nowhere',
   'The world at home becomes too small: a longing, an insult or a door left open sends the Explorer away.',
   'Runs from what confines it without knowing what it is looking for.',
   'Discovers on the road what it values and tests it against the world.',
   'Finds its own place and can stay without losing its freedom.'),
  (3, 1, 1, 'Sage', 'Scholar, Detective',
   'The Sage wants to know. It observes, collects, compares and thinks, convinced that the truth will set everyone free.
In a story the Sage is often the one who understands what is going on, and it is tempted to understand instead of acting. Its arc leads from knowledge to wisdom: to knowing what it does not know and using what it does.',
   'Sherlock Holmes, Tiresias in Oedipus the King, Friar Laurence in Romeo and Juliet',
   'to find the truth', 'jungian-sage.png',
   'To understand the world and find the truth',
   'Knowledge, insight and a clear head in confusion',
   'Observes, investigates, reflects and advises',
   'Seeks information and thinks before it acts',
   'Being fooled, misled or ignorant',
   'Endless study: thinks about a problem instead of acting on it',
   'Cold arrogance: looks down on others from the height of its knowledge',
   'A riddle appears that the Sage cannot solve, or a truth it believed in turns out to be false.',
   'Gathers facts and trusts the authority of experts.',
   'Questions every authority, its own included, and forms its own judgement.',
   'Is wise: knows the limits of its knowledge and shares what it has learnt.'),
  (4, 2, 1, 'Hero', 'Warrior, Champion',
   'The Hero proves its worth through courage. It faces the challenge others avoid and fights for those who cannot fight for themselves.
The Hero is the most familiar protagonist of all. Its story is a test of strength and will, and the deeper question is what the Hero is fighting for and whether it can stop fighting once the battle is won.',
   'Beowulf, Heracles, D''Artagnan in The Three Musketeers',
   'to prove its worth through courage', 'jungian-hero.png',
   'To prove its worth by meeting a hard challenge',
   'Courage, discipline and competence',
   'Fights, defends, trains and rises to the challenge',
   'Becomes strong and competent enough to win',
   'Weakness, cowardice and being seen as a failure',
   'Arrogance: needs a new enemy to feel alive',
   'Ruthlessness: wins at any cost and turns into what it fought',
   'A threat to others or a dare to itself calls the Hero to a fight it cannot refuse.',
   'Fights to win and to be admired.',
   'Fights for others and for a cause larger than itself.',
   'Fights only where it matters and knows when to lay down its weapons.'),
  (5, 2, 1, 'Outlaw', 'Rebel, Revolutionary',
   'The Outlaw breaks rules that others accept. Where the order is unjust it will not obey, and it draws those who have been wronged to its side.
An Outlaw brings conflict into every scene. Its story asks whether the revolt frees others or only feeds the Outlaw''s own anger, and whether it can build something once the old order has fallen.',
   'Robin Hood, Edmond Dantès in The Count of Monte Cristo, Captain Nemo in Twenty Thousand Leagues under the Sea',
   'to overturn what does not work', 'jungian-outlaw.png',
   'To overturn what is wrong or no longer works',
   'Radical freedom and the nerve to break a false order',
   'Rebels, disrupts, shocks and stands against authority',
   'Destroys or subverts the rules that hold others down',
   'Being powerless, ordinary or without effect',
   'Rebellion for its own sake: fights every rule, good or bad',
   'Crime: becomes a destroyer who harms the people it meant to free',
   'An injustice strikes the Outlaw or those close to it, and the law protects the wrongdoer.',
   'Rebels out of hurt and breaks rules to feel its own power.',
   'Fights a specific injustice on behalf of others.',
   'Tears down what is false and helps to build something better in its place.'),
  (6, 2, 1, 'Magician', 'Visionary, Alchemist',
   'The Magician knows how the world works beneath its surface and can change it. It turns poverty into plenty, illness into health, a lost cause into victory.
Its power is transformation, and so is its danger. The Magician''s story asks whether it changes others for their good or bends them to its will, and whether it can change itself.',
   'Prospero in The Tempest, Merlin, the fairy godmother in Cinderella',
   'to make dreams come true', 'jungian-magician.png',
   'To understand the laws of the world and change things with them',
   'The power to transform: finds the win-win that no one else sees',
   'Envisions, heals, transforms and makes the impossible happen',
   'Develops a vision and lives by it',
   'Unintended harm that its own power causes',
   'Manipulation: uses its knowledge to steer people without their consent',
   'Evil sorcery: turns its power against others, cursing where it could heal',
   'Something that only a transformation can heal appears: a wound, a curse, a world that has gone wrong.',
   'Discovers its power and uses it to get what it wants.',
   'Uses its power to transform others and learns the price of it.',
   'Transforms itself first and so changes the world around it.'),
  (7, 3, 1, 'Everyman', 'Orphan, Good neighbour',
   'The Everyman wants to belong and to be treated like everyone else. It has no great gift and no great ambition; it is the person next to you, and that is its strength.
Readers slip into the Everyman most easily. Its story begins with being left out or left behind, and it asks whether the Everyman can find its people without giving up itself.',
   'Oliver Twist, Bob Cratchit in A Christmas Carol, Leopold Bloom in Ulysses',
   'to belong', 'jungian-everyman.png',
   'To belong and to be accepted as one of many',
   'Realism, empathy and a lack of pretence',
   'Works hard, lends a hand, fits in and gets along with everyone',
   'Develops ordinary virtues and blends in',
   'Being left out, left behind or standing out from the crowd',
   'Conformity: gives up its own voice to keep its place',
   'Cynicism: becomes a victim who trusts no one and blames everyone',
   'The Everyman is cast out or left alone: an orphaning, a dismissal, a move to a strange place.',
   'Feels abandoned and seeks shelter with anyone who will take it in.',
   'Learns to help itself and to stand by others who are alone.',
   'Belongs to a community as the person it is and makes room for others in it.'),
  (8, 3, 1, 'Lover', 'Partner, Romantic',
   'The Lover lives for closeness: to a person, a place, a work or a sensual experience. It gives itself completely and wants to be desired in return.
The Lover''s story is driven by passion. It asks whether the Lover can love without losing itself, and whether the love it gives is love of the other or love of being loved.',
   'Romeo and Juliet, Cyrano de Bergerac, Catherine Earnshaw in Wuthering Heights',
   'to be close to someone', 'jungian-lover.png',
   'To be intimate with the people and the things it loves',
   'Passion, devotion and the gift of making others feel special',
   'Courts, admires, commits and enjoys with all its senses',
   'Becomes ever more attractive and devoted',
   'Being alone, unwanted or unloved',
   'Self-loss: gives itself up to please the one it loves',
   'Obsession: jealousy and possessiveness that destroy what it loves',
   'The Lover meets someone or something it cannot live without, and a barrier stands between them.',
   'Seeks the bliss of love and follows its feelings wherever they lead.',
   'Commits to one love and accepts the duties that come with it.',
   'Loves the other as the other is and lets love widen to everyone around it.'),
  (9, 3, 1, 'Jester', 'Fool, Trickster',
   'The Jester lives in the moment and turns everything into play. Its jokes lighten the mood, and its mockery says what no one else dares to say.
A Jester brings relief and truth into a story in the same breath. Its arc asks whether the Jester uses its laughter to open people''s eyes or to avoid looking at anything serious, its own pain included.',
   'Puck in A Midsummer Night''s Dream, Sir John Falstaff, the Fool in King Lear',
   'to enjoy the moment', 'jungian-jester.png',
   'To live in the moment and enjoy it to the full',
   'Joy, wit and the freedom to speak an uncomfortable truth',
   'Jokes, plays, pranks and mocks the powerful',
   'Plays and makes others laugh',
   'Boredom and being boring',
   'Frivolity: wastes its life on fun and never takes a stand',
   'Cruelty: its jokes wound, and its tricks turn into betrayal',
   'Life turns grim and solemn, and the Jester is the only one who refuses to play along.',
   'Plays to escape what is difficult.',
   'Uses humour to cope with trouble and to bring down the pompous.',
   'Lives fully in the present and laughs with others, not at them.'),
  (10, 4, 1, 'Caregiver', 'Parent, Guardian',
   'The Caregiver protects and cares for others. It notices who is hungry, cold or afraid before anyone else does, and it acts.
The Caregiver''s story asks about the limits of care: whether it can let others grow instead of keeping them dependent, and whether it can care for itself as well.',
   'Marmee in Little Women, Peggotty in David Copperfield, Jean Valjean for Cosette in Les Misérables',
   'to protect and care for others', 'jungian-caregiver.png',
   'To protect others from harm and care for them',
   'Compassion, generosity and a sense for what others need',
   'Nurses, shelters, feeds and stands by the weak',
   'Does things for others',
   'Selfishness and ingratitude, its own and that of others',
   'Martyrdom: sacrifices itself until nothing is left',
   'Smothering control: uses guilt to keep others dependent on it',
   'Someone the Caregiver loves is in danger or in need, and no one else will help.',
   'Cares for others to be needed, at the expense of itself.',
   'Balances its own needs with the needs of those it cares for.',
   'Cares out of strength and lets others become strong themselves.'),
  (11, 4, 1, 'Creator', 'Artist, Inventor',
   'The Creator wants to make something of lasting value that did not exist before: a work, an invention, a garden, a home. It has a vision and the urge to give it form.
A Creator''s story is the story of its work. It asks whether the Creator controls its creation or is consumed by it, and whether it accepts the imperfection of everything real.',
   'Geppetto in The Adventures of Pinocchio, Victor Frankenstein, Daedalus',
   'to create something of lasting value', 'jungian-creator.png',
   'To create something of lasting value that carries its vision',
   'Creativity, imagination and skill',
   'Invents, designs, builds and gives a vision its form',
   'Develops its craft and expresses itself in its work',
   'A mediocre vision or a work it never finishes',
   'Perfectionism: never lets a work be done',
   'Hubris: creates without caring what its creation does',
   'A vision seizes the Creator, or a need arises that only something new can answer.',
   'Creates to express itself and to prove its talent.',
   'Gives its vision a form and takes responsibility for what it has made.',
   'Creates in service of something larger and accepts that the work lives on without it.'),
  (12, 4, 1, 'Ruler', 'King, Leader',
   'The Ruler takes control to keep chaos at bay. It builds structures, makes rules, gives orders and takes responsibility for everyone who depends on it.
The Ruler''s story is about power: how it is won, held and handed on. It asks whether the Ruler serves the realm or the realm serves the Ruler, and whether it can let go.',
   'King Lear, Creon in Antigone, Agamemnon in the Iliad',
   'to keep order and control', 'jungian-ruler.png',
   'To keep order and control so that the realm prospers',
   'Responsibility, leadership and a sense for what holds a group together',
   'Leads, decides, organises and sets the rules',
   'Exercises power and builds lasting structures',
   'Chaos and being overthrown',
   'Rigidity: clings to control and cannot delegate',
   'Tyranny: rules by fear and crushes every opposition',
   'The order is threatened: a rival, a rebellion, a crisis or the question of who comes next.',
   'Takes control for its own security and status.',
   'Takes responsibility for the people in its care and rules for their good.',
   'Rules by serving, shares power and prepares the ones who will follow.');

-- The explanations beside the avatar form: one per tab and Build Up page,
-- and the roles. An entry's default content, to which the writer can go
-- back, is the shipped content.
INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('AvatarData', 'The avatar: who your character is and what drives them',
   '<p>An avatar is a character of your story, seen as the one who acts: someone who wants something, makes choices and changes the choices of others. Start with the facts the story cannot do without.</p>
<ul>
<li><b>Name</b>, <b>Role</b>, <b>Sex</b> and <b>Age</b>: who the avatar is and which part it plays in the story.</li>
<li><b>Want</b>: the conscious, outer goal the avatar pursues in the story, something it could name if asked: <i>to win the race</i>, <i>to get the farm back</i>.</li>
<li><b>Need</b>: what the avatar really lacks, usually without knowing it: <i>to accept help</i>, <i>to forgive</i>. The story tests the want and reveals the need.</li>
<li><b>Desire</b>: the deepest plane, beyond want and need: what the avatar believes life should be like, not only for itself. It is often close to the core desire of the avatar''s archetype: paradise, a mark on the world, belonging, order.</li>
</ul>
<p>Name, role, sex, age and want are needed before the avatar can be saved. <b>Add avatar!</b> stores a new avatar; pick an avatar in the list above to change it with <b>Update avatar!</b> or remove it with <b>Delete</b>. <b>Copy to project ...</b> puts a copy of the avatar into another idea, where you can develop it on its own.</p>
<p>The other tabs store what you enter as you type, always for the avatar picked in the list.</p>',
   NULL, NULL),
  ('AvatarRoles', 'Roles: the part an avatar plays',
   '<p>The role says what the avatar does for the story, not who it is. The list of avatars is ordered by role, the leading parts first.</p>
<ul>
<li><b>Protagonist</b>: the avatar whose want drives the story and whose change the reader follows.</li>
<li><b>Antagonist</b>: the avatar (or force with a face) whose goal stands against the protagonist''s. The stronger the antagonist, the more the protagonist must grow.</li>
<li><b>Love interest</b>: the avatar the protagonist longs for, in a love story often a second protagonist.</li>
<li><b>Mentor</b>: the avatar who gives the protagonist what it needs to go on: knowledge, a tool, courage, a warning.</li>
<li><b>Ally</b>: an avatar at the protagonist''s side who shares the goal for reasons of its own.</li>
<li><b>Confidant</b>: the avatar the protagonist talks to, who lets the reader hear what the protagonist thinks and fears.</li>
<li><b>Supporting avatar</b>: an avatar with a part in several scenes and a small arc of its own.</li>
<li><b>Background avatar</b>: an avatar who fills the world of the story and appears where a scene needs it.</li>
</ul>
<p>One avatar can change its role in the course of a story: the ally who betrays becomes an antagonist.</p>',
   NULL, NULL),
  ('BuildUpValence', 'Build Up: valence, enlivening or depleting',
   '<p>The build-up mode is how your avatar behaves by default, in the common situations of its life, when nothing has thrown it off balance. In that mode every avatar tries to build up agency: the power to make things happen. The first question is the avatar''s <b>valence</b>: does it widen or narrow the choices of the avatars around it?</p>
<ul>
<li>An <b>enlivening</b> avatar expands the possibilities of others. People feel freer and stronger near it.</li>
<li>A <b>depleting</b> avatar collapses the possibilities of others. People feel smaller and more constrained near it.</li>
</ul>
<p>Rate two sources, each from <i>Dominant</i> to <i>Never</i>. Within one group every rating may be given only once, so the three answers form a ranking.</p>
<p><b>External Source: the goal of interacting with others.</b> <i>Enabling agency</i> helps others reach what they are after; <i>redirecting agency</i> steers them towards another goal; <i>defeating agency</i> keeps them from their goal.</p>
<p><b>Internal Source: the viewing angle when interacting.</b> <i>Perspectival complexity</i> takes in many points of view at once; <i>propositional order</i> holds on to rules and fixed beliefs; <i>participatory chaos</i> acts on the impulse of the moment.</p>
<p>The score beneath adds it up. Enabling agency and perspectival complexity count twice towards enlivening; redirecting, defeating, order and chaos count once towards depleting. Rating one of those as <i>Rare</i> or <i>Never</i> counts for the enlivening side instead. An antagonist is not necessarily depleting, and a protagonist not necessarily enlivening: the interesting avatars are often the mixed ones.</p>',
   NULL, NULL),
  ('BuildUpExternalSubsource', 'Build Up: the external subsource',
   '<p>The external subsource describes <b>how</b> the avatar tries to reach its goal when it deals with other avatars. It has no direct bearing on the valence; it colours the avatar''s behaviour in every scene with others.</p>
<ul>
<li><b>Luminary</b>: the avatar stresses what it shares with others. It builds on common ground, appeals to what unites and draws people in.</li>
<li><b>Shadow</b>: the avatar stresses what sets it apart. It works through difference, opposition and distance, and defines itself against others.</li>
<li><b>Sovereign</b>: the avatar weighs what it shares against what divides it and moves between the two as the situation requires.</li>
</ul>
<p>Rank the three from <i>Dominant</i> to <i>Never</i>. The ranking tells you how your avatar enters a room, opens a negotiation or answers an attack.</p>',
   NULL, NULL),
  ('BuildUpInternalSubsource', 'Build Up: the internal subsource',
   '<p>The internal subsource describes <b>why</b> the avatar pursues its goal: what it is ultimately serving when it acts.</p>
<ul>
<li><b>Egoic</b>: the avatar pursues an advantage for itself: status, safety, wealth, recognition.</li>
<li><b>Self</b>: the avatar pursues what serves the whole group it belongs to: the family, the crew, the town.</li>
<li><b>Soul</b>: the avatar pursues a world that fits its inner conviction, even at a cost to itself and its group.</li>
</ul>
<p>Rank the three from <i>Dominant</i> to <i>Never</i>. Two avatars with the same want but different reasons will make very different choices when the want and the reason come apart, and that is where your strongest scenes lie.</p>',
   NULL, NULL),
  ('BuildUpTime', 'Build Up: time, how immediate the avatar acts',
   '<p>Time describes how immediate the avatar''s actions are: how close its behaviour comes to changing the world directly.</p>
<ul>
<li><b>Potential</b>: the avatar acts through gestures, looks and silence. Its actions hint at what might happen.</li>
<li><b>Possibility</b>: the avatar acts through words, spoken or written: it proposes, persuades, promises and threatens.</li>
<li><b>Actuality</b>: the avatar acts through touch and force, by giving and taking things. What it does has happened.</li>
</ul>
<p>Rank the three from <i>Dominant</i> to <i>Never</i>. The ranking is a great help when you write dialogue and action: an avatar of potential rarely says what it means, an avatar of actuality rarely explains what it does.</p>',
   NULL, NULL),
  ('BuildUpDegree', 'Build Up: degree, how the avatar experiences the now',
   '<p>Degree describes the avatar''s relation to time: how much of the present moment it lives in, and how much of the future.</p>
<ul>
<li><b>Micro</b>: the avatar lives in the present moment. It reacts to what is here and now and seldom thinks of consequences.</li>
<li><b>Macro</b>: the avatar lives for plans and the future. The present is a step on the way to something later.</li>
<li><b>Meta</b>: the avatar enjoys the present and keeps the future in mind, and can move between the two.</li>
</ul>
<p>Rank the three from <i>Dominant</i> to <i>Never</i>. Put a micro avatar and a macro avatar in one scene and the conflict writes itself.</p>',
   NULL, NULL),
  ('BreakDown', 'Break Down: when the default mode fails',
   '<p>Sooner or later the story confronts every important avatar with something new that its usual tactics cannot handle: a loss, a threat, a revelation. The avatar then leaves its build-up mode and falls into a reactive <b>break-down mode</b>. Like any living creature under stress it passes through a sequence of states: from the <b>novelty</b> it first freezes, then it tries to flee, and when flight fails it fights.</p>
<p><b>Reaction time</b>: how fast does the avatar move from one state to the next? From the novelty to freezing, from freezing to flight, from flight to fight. Some avatars go from shock to fight in seconds; others stay numb for days.</p>
<p><b>Dwell time</b>: how long does the avatar stay in a state once it has reached it? Frozen, in flight, fighting.</p>
<p>The answers give you the rhythm of your avatar''s crisis scenes: where it hesitates, where it runs, where it explodes, and how much story time each of these takes.</p>',
   NULL, NULL),
  ('AvatarSAMExperience', 'SAM''s learnings: what the avatar shows the listener',
   '<p>Imagine again the Single Audience Member, SAM, to whom the Author tells your story, as you described SAM in the Narrative Device tool. SAM listens because of a problem of SAM''s own: the double factor problem you set down in the Proposition of Possibility.</p>
<p>Every avatar of the story shows SAM something about that problem. The protagonist may show a way through it; the antagonist may show what happens to someone who gets it wrong; a minor avatar may show one small piece of the answer.</p>
<p>The tab shows the double factor problem and SAM as you defined them in the other two tools; the buttons open those tools if you want to change them. Then describe, in the field below, what SAM learns from <b>this</b> avatar''s actions about the problem. If you cannot say what an avatar teaches SAM, ask yourself whether the story needs it.</p>',
   NULL, NULL),
  ('AvatarNotes', 'Notes about your avatar',
   '<p>Keep here everything you learn about your avatar while you develop it: a turn of phrase it uses, a memory that explains a fear, a scene idea, a question you have not answered yet.</p>
<p>The notes are stored as you type and printed at the end of the avatar report.</p>',
   NULL, NULL);

UPDATE "Dictionary" SET "defContent" = "content" WHERE "fldName" IN ('AvatarData', 'AvatarRoles', 'BuildUpValence',
  'BuildUpExternalSubsource', 'BuildUpInternalSubsource', 'BuildUpTime', 'BuildUpDegree', 'BreakDown',
  'AvatarSAMExperience', 'AvatarNotes');

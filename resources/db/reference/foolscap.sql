-- The Foolscap tool's reference rows: the content genres, the choices of
-- the point-of-view popups, and the explanations of the tool's help keys.
--
-- ContentGenre: the twelve content genres of the method. Their ids are
-- fixed: the ideas (GenreIDExternal, GenreIDInternal), the skeleton scenes
-- (FCSkeletons) and the sub-genres (ContentGenreSub) refer to them, and an
-- upgrade reloads these rows. The texts are plain text with line ends: the
-- Foolscap shows conventions and obligatory moments in plain text areas,
-- copies need and controlling idea into the writer's fields as templates,
-- and the genre pages put them into HTML with each line end as a break, so
-- they hold no markup characters. "need" reads after "The core need for
-- <genre> is: " and works as a want or need to start from.
INSERT INTO "ContentGenre" ("id", "caption", "category", "value", "question", "need", "emotion", "event",
                            "conventions", "obligatorymoments", "controllingidea", "subgenres", "url") VALUES
  (1, 'Action', 'External', 'Life / Death',
   'Will the hero survive, and save the people in danger, against a force that wants them dead?',
   'to survive. The protagonist wants to stay alive and to keep the people who depend on them alive.',
   'excitement. The reader is thrilled by danger that comes close but can be beaten.',
   'the hero at the mercy of the villain. Cornered, out of options, the protagonist must find the one move that turns the fight.',
   'A hero, a villain and a victim: someone must be saved, and the villain is stronger than the hero.
The villain''s plan is clever and set in motion before the hero understands it.
A clock is ticking: the danger has a deadline.
The setting itself fights back: terrain, weather, machines or crowds make every move harder.
The hero''s skill, not luck, decides the outcome.
The stakes rise with every attack until a whole world seems to depend on the ending.',
   'An attack or a threat upsets the ordinary world and puts lives at risk.
The hero refuses the fight at first, or underestimates it.
The villain reveals how much they are willing to destroy.
The hero''s first plan fails, and the cost of the failure is visible.
The hero at the mercy of the villain.
The hero''s sacrifice, or the willingness to make one, saves the victim.
The hero is rewarded, or at least the world they saved goes on.',
   'Life prevails when [the protagonist] overpowers or outwits [the villain] by [the decisive skill or sacrifice].
(Or, as a cautionary tale: death wins when [the protagonist] fails to [what they neglect].)',
   'Adventure: Against nature, Against a monster, Labyrinth
Epic: Rebellion, Saviour
Duel: Revenge, Hunted
Clock: Countdown, Ransom',
   'https://quillnest.app/genres/action'),
  (2, 'War', 'External', 'Honour / Dishonour',
   'Will the soldiers keep faith with each other and with what they fight for, when the war tempts them to betray both?',
   'to belong and to keep faith. The protagonist wants to stand by comrades and cause, and to stay someone they can respect.',
   'intensity. The reader is gripped by brotherhood under fire and the cost of every loss.',
   'the big battle. The decisive clash in which courage, loyalty and sacrifice are tested all at once.',
   'A large cast: a unit, a crew, a company, each with a face and a fear.
The enemy is real and dangerous, and sometimes the worse enemy is on one''s own side.
A mission with a clear objective that costs more than anyone expected.
Moral shades: orders that are wrong, allies that are cruel, enemies that are human.
Long waiting and sudden violence, boredom and terror side by side.
Loss is not avoided: people the reader cares for die.',
   'The call to arms: the protagonist joins, or the war arrives at their door.
The first battle shows that war is nothing like the stories about it.
A comrade is lost, and the unit closes ranks around the gap.
A test of loyalty: the chance to save oneself at the cost of the others.
The big battle.
A sacrifice for the others, or the refusal to make one.
The survivors count what the war has taken and what they have kept.',
   'Honour is kept when [the soldiers] stand by [each other or their cause] although [the price].
(Or: dishonour follows when [the soldiers] abandon [what they owe] to save [themselves or their position].)',
   'Heroic: Pro-war, Mission, Last stand
Tragic: Anti-war, Home front
Kinship: Band of brothers, Resistance',
   'https://quillnest.app/genres/war'),
  (3, 'Horror', 'External', 'Life / A fate worse than death',
   'Will the victim escape a monster that wants more than their life?',
   'to be safe. The protagonist wants to escape a threat that cannot be bargained with.',
   'fear. The reader is terrified by a danger that is close, unknown and merciless.',
   'the victim at the mercy of the monster. Alone, trapped, the protagonist faces the monster with nothing left but their will.',
   'A monster: human, supernatural or unexplained, it wants something worse than death for its victims.
A confined setting from which escape is cut off.
The monster is hidden for a long time; the unseen frightens more than the seen.
False endings: the monster seems beaten, then returns.
The victims are ordinary people; no one is safe.
The rules of the monster are learned slowly and at a cost.',
   'The monster strikes, and someone pays for not taking the first sign seriously.
The victim notices that something is wrong and is not believed.
The victim tries to explain or flee the danger and fails.
The monster shows what it does to those it catches.
The victim at the mercy of the monster.
A false ending, after which the monster rises once more.
The victim escapes, destroys the monster, or is lost to it.',
   'Life prevails when [the victim] overcomes [their fear or the monster''s rule] by [courage, wit, sacrifice].
(Or: a fate worse than death follows when [the victim] [gives in, looks away, stays].)',
   'Uncanny (the monster can be explained): Slasher, Creature
Supernatural (it cannot): Haunting, Possession
Ambiguous (the reader never knows): Psychological horror',
   'https://quillnest.app/genres/horror'),
  (4, 'Crime', 'External', 'Justice / Injustice',
   'Will the truth come out and the guilty be brought to account?',
   'to be safe under fair rules. The protagonist wants the wrong done to be named and set right.',
   'intrigue. The reader enjoys the puzzle and the hunt for the one who did it.',
   'the exposure of the criminal. The detective lays out the truth and the culprit is unmasked.',
   'A crime that matters, usually discovered early: a body, a theft, a betrayal.
An investigator with a method and a flaw, professional or amateur.
Suspects with motives, means and opportunity, each hiding something.
Clues and red herrings, fairly laid out so the reader can play along.
A world of rules that the crime has broken: police, courts, family, company.
The stakes grow personal for the investigator.',
   'The crime is discovered.
The investigator takes the case, or is pulled into it.
A first suspect or theory proves wrong.
The criminal strikes again or the investigator is warned off.
A clue that was there all along is finally understood.
The criminal is exposed.
Justice is done, delayed or denied, and the investigator lives with the outcome.',
   'Justice prevails when [the investigator] uncovers [the truth] by [their method or insight].
(Or: injustice stands when [the guilty] escape because [what the system or the investigator fails to do].)',
   'Mystery: Whodunit, Cosy
Detective: Private eye, Police procedural
Criminals: Caper, Organised crime, Prison
Institutions: Courtroom, Newsroom, Espionage',
   'https://quillnest.app/genres/crime'),
  (5, 'Thriller', 'External', 'Life / A fate worse than death',
   'Can the hero stop the villain before the catastrophe the villain has planned?',
   'to be safe from a mastermind. The protagonist wants to prevent a disaster that only they can see coming.',
   'excitement and dread. The reader races against the clock together with the hero.',
   'the hero at the mercy of the villain. The villain has won every round, and the hero must turn the final one.',
   'A villain who is smarter, better informed or more powerful than the hero, with a plan already running.
A crime at the heart of the story, often one that threatens many.
The hero becomes a victim of the villain''s plan and is forced to act.
Ticking clocks and false leads.
Twists: allies who betray, enemies who help, the truth turned upside down.
The villain makes it personal: the hero''s own people are put in danger.',
   'An inciting crime that shows the villain''s method.
The hero is drawn in, often against their will, and becomes a target.
The hero finds out the villain''s true goal.
A false ending: the threat seems over, but it is not.
The hero at the mercy of the villain.
The hero''s sacrifice or insight defeats the villain at the last moment.
The hero is changed; the world may never know how close it came.',
   'Life prevails when [the hero] unmasks and stops [the villain] by [the strength the villain did not count on].
(Or: catastrophe follows when [the hero] [trusts the wrong person, hesitates, stays alone].)',
   'Mind: Psychological, Serial killer
Profession: Legal, Medical, Techno-thriller
Power: Political, Espionage, Conspiracy',
   'https://quillnest.app/genres/thriller'),
  (6, 'Western', 'External', 'Independence / Subjugation',
   'Will the individual stand up for the weak against the lawless power that rules the frontier?',
   'to be free and self-reliant. The protagonist wants to live by their own code where the law cannot reach.',
   'intrigue and admiration. The reader watches a lone figure hold the line.',
   'the showdown. The protagonist faces the oppressor alone, and the outcome settles who rules the land.',
   'A frontier: a wild place at the edge of order, in any century or on any planet.
A lone protagonist, skilled and set apart, with a code of their own.
A community too weak to defend itself.
A villain who holds power by force and fear.
The land itself is vast, beautiful and indifferent.
The protagonist cannot stay once the job is done.',
   'A stranger arrives, or the protagonist is pushed out of a quiet life.
The oppressor shows their power over the weak.
The community asks for help, or refuses it.
The protagonist is beaten or humiliated.
The showdown.
The protagonist wins, or falls, and the community is changed.
The protagonist rides away, or settles and gives something up.',
   'Independence prevails when [the protagonist] stands against [the oppressor] for [the community] at the cost of [their own place in it].
(Or: subjugation wins when [the community or the protagonist] [bends to fear].)',
   'Classic: Classic western, Vengeance, Professional
Late West: Transition, Revisionist
New frontiers: Modern western, Space western',
   'https://quillnest.app/genres/western'),
  (7, 'Love', 'External', 'Love / Hate',
   'Will the lovers find their way to a love that lasts, or lose it to fear, pride or the world?',
   'to connect. The protagonist wants to be loved and to love someone fully, as they really are.',
   'romance. The reader longs with the lovers and cheers the moment they finally meet as equals.',
   'the proof of love. One lover sacrifices something real for the other, without any promise in return.',
   'Two lovers who need each other, and something in each of them that keeps them apart.
Forces outside that oppose the match: family, rivals, class, distance, duty.
Helpers and harmers: friends who push the lovers together, people who pull them apart.
Secrets that must come out before love can be real.
A setting or a ritual that throws the lovers together again and again.
Gestures and tokens that carry meaning between them.',
   'The lovers meet.
The first kiss, or the first moment of real closeness.
The confession of love, often at the worst possible moment.
The lovers break up: the obstacle seems to win.
The proof of love.
The lovers reunite, or part forever with their love proven.',
   'Love triumphs when [the lovers] overcome [what keeps them apart] by [the sacrifice that proves their love].
(Or: love fails when [one lover] chooses [pride, safety, fear] over [the other].)',
   'Courtship: Friends to lovers, Enemies to lovers, Second chance
Marriage: Marriage in crisis
Obsession: Possessive love, Forbidden love',
   'https://quillnest.app/genres/love'),
  (8, 'Performance', 'External', 'Respect / Shame',
   'Will the protagonist rise to the moment when everything they have trained for is on the line?',
   'to be esteemed. The protagonist wants to be seen, respected and honoured for their gift.',
   'triumph. The reader is lifted when the underdog finally delivers.',
   'the big performance. In the game, the concert, the trial or the speech, the protagonist must give their best.',
   'A protagonist with a talent that is not yet enough.
A mentor who sees what the protagonist could be.
Rivals, often stronger, richer or better prepared.
Training, practice and setbacks shown in steps the reader can follow.
A team or an audience whose respect is at stake.
An inner doubt that is louder than any critic.',
   'The protagonist is challenged or humiliated in public.
The protagonist decides to compete or to perform.
Training, and a first failure on the way.
The protagonist almost quits.
The big performance.
The protagonist wins respect, whether or not they win the prize.',
   'Respect is earned when [the protagonist] performs [their gift] despite [their doubt or setback], because [what they finally accept].
(Or: shame follows when [the protagonist] [cheats, quits, performs only for applause].)',
   'Sports: Big game, Competition
Art: Music, Stage and screen, Talent show
Business: The pitch, Courtroom performance',
   'https://quillnest.app/genres/performance'),
  (9, 'Society', 'External', 'Power / Impotence',
   'Will the powerless rise against those who hold power over them, and at what price?',
   'to be recognised. The protagonist wants a voice and a fair share in a world run by others.',
   'righteous anger, then hope or despair. The reader feels the injustice and wants it overturned.',
   'the revolution. The moment the powerless act together and the balance of power shifts or breaks.',
   'A clear divide between those with power and those without.
A protagonist who speaks for a group, not only for themselves.
A tyrant, a system or an institution that keeps the divide in place.
Spies, traitors and collaborators on both sides.
Symbols and rituals that hold the people together.
A price paid in public: arrests, exile, lives.',
   'An injustice that can no longer be ignored.
The protagonist finds others who feel the same.
The powerful strike back and the movement falters.
A betrayal from within.
The revolution.
The powerless win, lose, or win at a cost that changes them.',
   'Power passes to the people when [the protagonist and their group] [act together] against [the tyrant or system], at the cost of [the sacrifice].
(Or: the powerless stay powerless when [they are divided, bought or frightened].)',
   'Family: Domestic
State: Political, Historical, Dystopian
Rights: Women''s rights, Minority rights
Work: Workplace',
   'https://quillnest.app/genres/society'),
  (10, 'Worldview', 'Internal', 'Sophistication / Naivety',
   'Will the protagonist see the world as it really is, or hold on to the picture they had of it?',
   'to understand. The protagonist needs a truer picture of the world and of their place in it.',
   'the thrill of insight. The reader shares the moment the protagonist finally sees.',
   'the revelation. A moment of insight that changes how the protagonist sees themselves and the world, for good.',
   'A protagonist with a belief about the world that is too simple or plainly wrong.
Events that do not fit that belief, first small, then impossible to ignore.
A mentor, a friend or an enemy who sees further.
The temptation to shut one''s eyes and keep the old comfort.
The cost of knowing: innocence cannot be had back.',
   'The protagonist''s belief is shaken by an event.
The protagonist tries to explain the event away.
The old belief fails in a way that hurts someone.
The protagonist faces the truth, or turns from it for good.
The revelation.
The protagonist acts, for the first time, on the new picture of the world.',
   'Understanding grows when [the protagonist] accepts [the hard truth] about [themselves or the world] because [the event that leaves no choice].
(Or: naivety wins when [the protagonist] clings to [the old belief] and [what it costs].)',
   'Growth: Maturation, Education
Loss: Disillusionment
Discovery: Revelation',
   'https://quillnest.app/genres/worldview'),
  (11, 'Morality', 'Internal', 'Altruism / Selfishness',
   'Will the protagonist put the needs of others above their own, when it costs them dearly?',
   'to be good. The protagonist needs to act for others, not only for themselves.',
   'satisfaction or contempt. The reader is moved by a change of heart, or repelled by its refusal.',
   'the moral choice. Faced with a real temptation, the protagonist chooses for others or for themselves.',
   'A protagonist who starts selfish, or good in a way that has never been tested.
A temptation that is real: money, love, power, safety.
Someone who needs what the protagonist could give.
A ghost from the past: the wrong the protagonist did or allowed.
Small choices that prepare the big one.',
   'The protagonist''s selfishness, or untested goodness, is shown in action.
An event asks more of the protagonist than they want to give.
The protagonist refuses, and someone suffers for it.
The protagonist sees what they have become.
The moral choice.
The protagonist lives with the choice: redeemed, punished or damned.',
   'Goodness prevails when [the protagonist] gives up [what they want most] for [the person or people in need] because [what they come to see].
(Or: selfishness wins when [the protagonist] keeps [the prize] and loses [their soul, their people].)',
   'Redemption (the selfish turn good): Change of heart
Punishment (the selfish pay): Downfall
Testing (the good are tempted): Triumph, Surrender',
   'https://quillnest.app/genres/morality'),
  (12, 'Status', 'Internal', 'Success / Failure',
   'Will the protagonist rise in the world without selling out who they are?',
   'to be respected in the world. The protagonist needs a place among others that they have earned honestly.',
   'admiration or pity. The reader roots for the climb and grieves if it corrupts.',
   'the big choice between status and integrity. The protagonist can have what they have striven for at the cost of who they are.',
   'A protagonist who starts low, or falls from a high place.
A world with a ladder: money, rank, fame, a family''s esteem.
Mentors and false mentors; people who help the climb for their own ends.
Small compromises that become habits.
A shining symbol of the status the protagonist wants.',
   'The protagonist is humiliated or held down by their place in the world.
The protagonist decides to rise.
An early success, and the first compromise it required.
A fall, or the threat of one.
The choice between status and integrity.
The protagonist''s true worth is revealed, with or without the status.',
   'Success that lasts comes when [the protagonist] rises by [their own merit] and refuses [the compromise that would cost their integrity].
(Or: failure, or empty success, follows when [the protagonist] sells [what they value] for [the status].)',
   'Rise: Admiration, Sentimental
Fall: Pathetic, Tragic',
   'https://quillnest.app/genres/status');

-- The choices of the four point-of-view popups, in their order within each
-- item. No row stands for "nothing chosen": a popup without a choice shows
-- no row.
INSERT INTO "POV" ("id", "Item", "nr", "Content") VALUES
  (1, 'Person', 1, 'First person (I, we)'),
  (2, 'Person', 2, 'Second person (you)'),
  (3, 'Person', 3, 'Third person limited (he, she, they; one mind at a time)'),
  (4, 'Person', 4, 'Third person omniscient (a narrator who knows every mind)'),
  (5, 'Person', 5, 'Third person objective (no mind is entered)'),
  (6, 'Tense', 1, 'Past tense'),
  (7, 'Tense', 2, 'Present tense'),
  (8, 'Tense', 3, 'Future tense'),
  (9, 'Mode', 1, 'Mostly showing (events dramatised in scenes)'),
  (10, 'Mode', 2, 'Mostly telling (events summarised by a narrator)'),
  (11, 'Mode', 3, 'A deliberate blend of showing and telling'),
  (12, 'Viewpoint', 1, 'One viewpoint character throughout'),
  (13, 'Viewpoint', 2, 'Two alternating viewpoint characters'),
  (14, 'Viewpoint', 3, 'Several viewpoint characters'),
  (15, 'Viewpoint', 4, 'A narrator who stands outside the story');

-- The explanations beside the Foolscap form: one per box (the box's name
-- is its key) and one per quadrant of the scene grid (Q1FC to Q4FC, shown
-- while a line of that quadrant has the focus). "ContentGenre", "POV" and
-- "FiveCommandments" also explain the genre, point-of-view and
-- five-commandments tools. An entry's default content, to which the writer
-- can go back, is the shipped content.
INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('ContentGenre', 'Content genre: what your story is about',
   '<p>The content genre names the kind of change your story delivers and the value that is at stake while it happens. Readers pick up a book because of its genre: they expect a certain experience, and the genre is the promise you make them.</p>
<p><b>External genres</b> are about a change in the protagonist''s circumstances: whether they live or die (Action, Thriller, Horror), whether justice is done (Crime), whether love is won (Love), whether they earn respect (Performance), whether the powerless win power (Society), whether honour holds (War), whether the individual stays free (Western).</p>
<p><b>Internal genres</b> are about a change inside the protagonist: how they see the world (Worldview), whether they put others first (Morality), how they rise or fall in the eyes of others without losing themselves (Status).</p>
<p><b>Value at stake.</b> Every genre swings between two poles, such as life and death or justice and injustice. Scene by scene, the value moves between them; by the end of the story it has turned decisively one way.</p>
<p><b>Global genre.</b> Most strong stories combine one external and one internal genre, but one of them carries the whole book: that is the global genre, and its obligatory moments shape the ending. The other genre supports it. In the Foolscap tick the box of the genre that leads; in the genre tool you can study each genre''s question, core values, conventions and sub-genres before you decide.</p>',
   NULL, NULL),
  ('GenreExpectations', 'Conventions and obligatory moments',
   '<p>Once you know your global genre you know what your readers are waiting for. The method splits their expectations in two:</p>
<ul>
<li><b>Conventions</b> are the ingredients of the genre: the kinds of characters, settings, obstacles and stakes that readers of this genre take for granted. They set the stage and can be placed almost anywhere in the story.</li>
<li><b>Obligatory moments</b> are the events the story must deliver, usually in a certain order: the moment the story is set in motion, the turns on the way, and the big payoff the whole book builds towards. Leave one out and readers feel cheated, even if they cannot say why.</li>
</ul>
<p>The two lists shown here belong to the genre whose <i>Global genre</i> box is ticked. Use them as a checklist, not as a formula: the art is to meet each expectation in a way the reader did not see coming. Check your scene grid below: can you point to the line where each obligatory moment happens?</p>',
   NULL, NULL),
  ('POV', 'Point of view: whose eyes, which voice',
   '<p>Point of view decides how close the reader stands to your characters and how much they are allowed to know. Settle it early: changing it late means rewriting every page.</p>
<p><b>Person.</b> First person (<i>I</i>) gives intimacy and a voice you can hear; the reader knows only what the narrator knows and tells. Second person (<i>you</i>) pulls the reader into the story, but is hard to sustain. Third person limited follows one mind at a time and combines closeness with flexibility; third person omniscient lets a narrator move freely and comment; third person objective stays outside every head, like a camera.</p>
<p><b>Tense.</b> Past tense is the storyteller''s natural tense and reads as invisible. Present tense adds immediacy and uncertainty, because nothing seems settled yet. Future tense is rare and works best for short passages of prophecy or planning.</p>
<p><b>Mode.</b> Showing dramatises events in scenes the reader watches; telling summarises them through a narrator. Good stories use both: show what matters most, tell what only needs to be known.</p>
<p><b>Viewpoint.</b> Decide how many characters carry the story: one viewpoint keeps the focus tight, two alternating ones suit stories of lovers or rivals, several widen the canvas at the cost of closeness.</p>
<p>Whatever you choose, ask what the reader must not know until the right moment: the point of view is your tool to keep that secret fairly.</p>',
   NULL, NULL),
  ('WantNeed', 'Objects of desire: want and need',
   '<p>Your protagonist is driven by two desires, and the story lives from the tension between them.</p>
<p><b>Want</b> is the conscious, outer goal: what the character says they are after and works for in plain sight. Win the race, solve the murder, marry the duke, get home. The want drives the plot and belongs to the external genre.</p>
<p><b>Need</b> is the inner lack the character does not see, or refuses to see: to forgive, to trust, to grow up, to stop lying to themselves. The need drives the inner change and belongs to the internal genre.</p>
<p>In many stories the character must let go of the want, or change how they pursue it, before the need can be met. Put both into one or two sentences each. As a starting point, the template button beside the want copies the core need of the external genre chosen in the Content-Genre box, the one beside the need that of the internal genre; rewrite both in your protagonist''s own terms.</p>',
   NULL, NULL),
  ('ControllingIdea', 'Controlling idea: the story''s meaning in one sentence',
   '<p>The controlling idea is the single sentence your story proves. It names the value that wins at the end and the cause that makes it win:</p>
<p><i>Justice prevails when a stubborn outsider refuses to let the powerful rewrite the truth.</i></p>
<p>It is not a moral you preach; it is what the reader feels is true when the last page is turned, because the climax showed it. A clear controlling idea helps you choose: a scene that does not serve it can probably go.</p>
<p>Write it as <b>value + cause</b>. If your story ends badly, phrase it as a warning: <i>Love dies when pride is stronger than the fear of losing it.</i> The template button copies the controlling idea of the genre whose <i>Global genre</i> box is ticked; replace the bracketed parts with your own story.</p>',
   NULL, NULL),
  ('FiveCommandments', 'The five commandments of storytelling',
   '<p>Every unit of story, from a single scene to a whole book, moves through the same five steps. If one is missing, the unit does not work.</p>
<ol>
<li><b>Inciting incident</b>: an event that upsets the character''s balance and sets a goal, by accident or by someone''s choice.</li>
<li><b>Turning point</b> (progressive complication): the complications grow until one of them turns everything, so that the character''s old approach no longer works.</li>
<li><b>Crisis</b>: the turn forces a dilemma, a choice between two goods or between two evils. The question is put to the character, and to the reader.</li>
<li><b>Climax</b>: the character answers the question with an action. What they do shows who they are.</li>
<li><b>Resolution</b>: the consequences of that action. The value at stake has moved, and the world is different.</li>
</ol>
<p>In the Foolscap you apply the five commandments to each of the four quadrants of your story, twenty lines in all: the skeleton of the whole book. In the five-commandments tool you work them out in detail for a single scene; a scene that has all five turns its value and earns its place.</p>',
   NULL, NULL),
  ('BeginningHook', 'Beginning Hook: the orphan',
   '<p>The first quarter of the story hooks the reader. Its protagonist is like an <b>orphan</b>: alone in the ordinary world, lacking something, often unaware of it.</p>
<p>The Beginning Hook introduces the world and the people in it, then disturbs them with the inciting incident of the whole story. By the end of the quadrant the protagonist has made a choice that commits them to the story: there is no way back to how things were.</p>
<p>Ask of your five lines: what upsets the balance? What turns the first attempt to restore it? Which choice does the protagonist face, what do they decide, and what does that decision cost or set in motion?</p>',
   NULL, NULL),
  ('MiddleBuildUp', 'Middle Build-Up: the wanderer',
   '<p>In the second quarter the protagonist is a <b>wanderer</b>: out of their depth in a new situation, trying the old tricks and learning the rules of the game the hard way.</p>
<p>The complications build. Allies and enemies show their true colours, each attempt costs more, and the pressure rises until a turning point shifts the story at its midpoint: a revelation, a loss or a victory that changes what the protagonist understands about the problem.</p>
<p>Ask of your five lines: what pulls the protagonist deeper in? Which complication changes everything? What do they choose when the midpoint leaves them with no easy option?</p>',
   NULL, NULL),
  ('MiddleBreakDown', 'Middle Break-Down: the warrior',
   '<p>In the third quarter the protagonist becomes a <b>warrior</b>: they stop reacting and start to fight for what they want, with everything they have learned.</p>
<p>Yet this is where things break down. The antagonist strikes back hardest, plans fail, support falls away, and the quadrant drives towards the darkest moment, when all seems lost. Here the protagonist must face the truth about themselves, the need behind the want.</p>
<p>Ask of your five lines: what does the protagonist attack? What goes wrong that cannot be undone? What impossible choice do they face at the bottom, and which step do they take that prepares the ending?</p>',
   NULL, NULL),
  ('EndingPayOff', 'Ending Pay Off: the martyr',
   '<p>The last quarter pays off every promise the story made. The protagonist becomes a <b>martyr</b>: ready to give up something precious, sometimes everything, for what matters most.</p>
<p>This quadrant holds the global genre''s biggest obligatory moment, the core event, and the climax of the whole story. The protagonist''s final choice proves the controlling idea, and the resolution shows the world changed by it.</p>
<p>Ask of your five lines: what forces the final confrontation? What last turn raises the stakes to their peak? What is the ultimate dilemma, how does the protagonist answer it, and what is left when the dust settles?</p>',
   NULL, NULL),
  ('Q1FC', 'Beginning Hook: its five commandments',
   '<p>Write each line as one short sentence about what happens; the details come later.</p>
<ul>
<li><b>Inciting Incident</b>: the event that throws the protagonist''s life off balance and starts the whole story.</li>
<li><b>Turning Point</b>: the complication that makes the protagonist''s first response useless, the surprise that turns the beginning.</li>
<li><b>Crisis</b>: the question the protagonist must answer: stay in the old life, or accept the challenge and leave it behind?</li>
<li><b>Climax</b>: the decision, shown in an action: the protagonist commits to the story.</li>
<li><b>Resolution</b>: the immediate consequence; the protagonist crosses into the new situation of the middle.</li>
</ul>',
   NULL, NULL),
  ('Q2FC', 'Middle Build-Up: its five commandments',
   '<ul>
<li><b>Inciting Incident</b>: what hits the protagonist first in the new situation and sets the goal of the middle.</li>
<li><b>Turning Point</b>: the midpoint shift, a revelation or a reversal that changes how the protagonist sees the problem.</li>
<li><b>Crisis</b>: after the shift, a choice between two options that both cost something.</li>
<li><b>Climax</b>: the protagonist''s choice and the action that carries it out, moving from reacting to acting.</li>
<li><b>Resolution</b>: what that action brings about; the stakes are higher than ever as the story enters its second half.</li>
</ul>
<p>One short sentence per line is enough; you can work each scene out in detail later.</p>',
   NULL, NULL),
  ('Q3FC', 'Middle Break-Down: its five commandments',
   '<ul>
<li><b>Inciting Incident</b>: the antagonist''s counter-attack, or the event that makes the protagonist''s new strategy go wrong.</li>
<li><b>Turning Point</b>: the loss that brings the protagonist to the darkest moment, when all seems lost.</li>
<li><b>Crisis</b>: the hardest question of the story so far, often about the protagonist''s need rather than their want.</li>
<li><b>Climax</b>: the protagonist''s answer: they change, or refuse to, and act on it.</li>
<li><b>Resolution</b>: the consequences that set up the final confrontation of the ending.</li>
</ul>
<p>One short sentence per line is enough; you can work each scene out in detail later.</p>',
   NULL, NULL),
  ('Q4FC', 'Ending Pay Off: its five commandments',
   '<ul>
<li><b>Inciting Incident</b>: the event that forces the final confrontation and makes it impossible to delay any longer.</li>
<li><b>Turning Point</b>: the last complication, which raises the stakes to their peak, often by revealing something new.</li>
<li><b>Crisis</b>: the ultimate dilemma of the whole story, the choice that decides the value at stake.</li>
<li><b>Climax</b>: the protagonist''s final action, which delivers the core event of the global genre and proves the controlling idea.</li>
<li><b>Resolution</b>: the new world after the climax: what has been won, what has been lost, who the protagonist has become.</li>
</ul>
<p>One short sentence per line is enough; you can work each scene out in detail later.</p>',
   NULL, NULL);

UPDATE "Dictionary" SET "defContent" = "content"
 WHERE "fldName" IN ('ContentGenre', 'GenreExpectations', 'POV', 'WantNeed', 'ControllingIdea', 'FiveCommandments',
                     'BeginningHook', 'MiddleBuildUp', 'MiddleBreakDown', 'EndingPayOff',
                     'Q1FC', 'Q2FC', 'Q3FC', 'Q4FC');

-- The avatar tool's reference rows: the roles and sexes an avatar can be
-- given, the items its build-up and break-down ratings choose from, and the
-- report line of every rating column ("@value" is replaced by the item
-- chosen).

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
  ('BDRTNovFreeze', 'From something new to freezing, the avatar reacts: @value'),
  ('BDRTFreezeFlight', 'From freezing to flight, the avatar reacts: @value'),
  ('BDRTFlightFight', 'From flight to fight, the avatar reacts: @value'),
  ('BDDTNovFreeze', 'Frozen, the avatar stays: @value'),
  ('BDDTFreezeFlight', 'In flight, the avatar stays: @value'),
  ('BDDTFlightFight', 'Fighting, the avatar stays: @value');

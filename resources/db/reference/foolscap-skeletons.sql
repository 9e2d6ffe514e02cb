-- Skeleton scenes that come with the program, for two content genres: the
-- twenty lines of a Foolscap (quadrant by commandment) in our own words, to
-- load into an idea and adapt. FCSkeletons is the writer's table: each
-- skeleton goes in only where its genre has no rows yet, so that a skeleton
-- the writer saved is never replaced, here or when an upgrade runs these
-- files again.

-- Crime (ContentGenre 4).
WITH "Lines" ("caption", "quadrant", "commandment") AS (VALUES
  ('A crime is discovered that the investigator cannot ignore.', 1, 1),
  ('The obvious explanation falls apart: this was no accident.', 1, 2),
  ('Take the case and make powerful enemies, or walk away and let the guilty go free?', 1, 3),
  ('The investigator takes the case.', 1, 4),
  ('First clues and a circle of suspects, each hiding something.', 1, 5),
  ('The investigator follows the most promising lead into an unfamiliar world.', 2, 1),
  ('A second crime, or a witness silenced, shows that the criminal is watching.', 2, 2),
  ('Back off to protect someone close, or press on and put them at risk?', 2, 3),
  ('The investigator presses on and bends a rule to do it.', 2, 4),
  ('A prime suspect is named; the case seems almost closed.', 2, 5),
  ('The prime suspect is cleared, or found dead.', 3, 1),
  ('Everything the investigator believed about the case was wrong, and they are taken off it.', 3, 2),
  ('Accept defeat, or follow the truth alone with nothing to protect them?', 3, 3),
  ('The investigator goes back to the one clue that never fitted.', 3, 4),
  ('They see who did it, and why, but cannot prove it yet.', 3, 5),
  ('The investigator sets a trap, or the criminal moves against them first.', 4, 1),
  ('The trap turns: the investigator is at the criminal''s mercy.', 4, 2),
  ('Save themselves, or secure the proof that will convict the criminal?', 4, 3),
  ('The criminal is exposed in front of those who must judge.', 4, 4),
  ('Justice is done, or fails; the investigator lives with what the case has cost.', 4, 5))
INSERT INTO "FCSkeletons" ("caption", "ContentGenre_id", "Quadrants_id", "FiveCommandments_id")
SELECT "caption", 4, "quadrant", "commandment" FROM "Lines"
WHERE NOT EXISTS (SELECT 1 FROM "FCSkeletons" WHERE "ContentGenre_id" = 4);

-- Love (ContentGenre 7).
WITH "Lines" ("caption", "quadrant", "commandment") AS (VALUES
  ('The lovers meet, and the meeting goes wrong.', 1, 1),
  ('They are thrown together by circumstances neither of them can escape.', 1, 2),
  ('Let the attraction show and risk rejection, or hide behind old defences?', 1, 3),
  ('One of them makes the first real move.', 1, 4),
  ('A first moment of true closeness, and a glimpse of what keeps them apart.', 1, 5),
  ('The world around them takes notice: family, rivals or duty push back.', 2, 1),
  ('A secret from one lover''s past comes to light.', 2, 2),
  ('Tell the whole truth and risk losing the other, or keep the secret a little longer?', 2, 3),
  ('The confession of love, at the worst possible moment.', 2, 4),
  ('They are together, but the obstacle is stronger than ever.', 2, 5),
  ('The obstacle strikes: a betrayal, a misunderstanding, a forced choice.', 3, 1),
  ('The lovers break up; each believes the other has failed them.', 3, 2),
  ('Fight for the relationship, or protect their own heart?', 3, 3),
  ('One lover faces the flaw that drove the other away.', 3, 4),
  ('Apart, each sees what the other truly means to them.', 3, 5),
  ('A last chance: an event brings them within reach of each other again.', 4, 1),
  ('The price of being together becomes clear.', 4, 2),
  ('Give up something precious for the other, with no promise in return?', 4, 3),
  ('The proof of love: one of them makes the sacrifice.', 4, 4),
  ('The lovers are reunited, or part with their love proven.', 4, 5))
INSERT INTO "FCSkeletons" ("caption", "ContentGenre_id", "Quadrants_id", "FiveCommandments_id")
SELECT "caption", 7, "quadrant", "commandment" FROM "Lines"
WHERE NOT EXISTS (SELECT 1 FROM "FCSkeletons" WHERE "ContentGenre_id" = 7);

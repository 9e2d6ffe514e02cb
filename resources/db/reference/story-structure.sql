-- The four quadrants of a story and the five commandments of a scene.
INSERT INTO "Quadrants" ("id", "quadrant") VALUES
  (1, 'Beginning Hook'),
  (2, 'Middle Build-Up'),
  (3, 'Middle Break-Down'),
  (4, 'Ending Pay Off');

INSERT INTO "FiveCommandments" ("id", "commandment") VALUES
  (1, 'Inciting Incident'),
  (2, 'Turning Point'),
  (3, 'Crisis'),
  (4, 'Climax'),
  (5, 'Resolution');

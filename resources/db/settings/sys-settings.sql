-- Program-wide settings rows. The program only updates them, so each is put
-- in where it is missing and left alone where it exists.
INSERT INTO "SysSettings" ("caption", "value")
  SELECT 'SES_Formula', '0'
  WHERE NOT EXISTS (SELECT 1 FROM "SysSettings" WHERE "caption" = 'SES_Formula');

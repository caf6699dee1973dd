-- A player back after three hours away, the first day's reward already taken. Dates are
-- stored as the game stores them: the UTC ticks of the instant with the local mark (bit 63).
CREATE TABLE entries(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL);
INSERT INTO entries VALUES
  ('IsFirstStart', 'int', 0), ('SessionNumber', 'int', 2), ('EventSendedSessionNumber', 'int', 2),
  ('StartLevel', 'int', 1), ('Currency', 'string', '1.19'), ('IncomeValue_1', 'string', '0.07'),
  ('CandyLevel_1', 'int', 1), ('Spinner_1_1', 'int', 1), ('Upgrade_AddSpinner_1', 'int', 1),
  ('DailyRewardAdded', 'int', 1),
  ('LastVisit', 'string', CAST(CAST(strftime('%s', 'now', '-3 hours') AS INTEGER) * 10000000 + 621355968000000000 - 9223372036854775807 - 1 AS TEXT)),
  ('FirstVisit', 'string', CAST(CAST(strftime('%s', 'now', '-4 hours') AS INTEGER) * 10000000 + 621355968000000000 - 9223372036854775807 - 1 AS TEXT));

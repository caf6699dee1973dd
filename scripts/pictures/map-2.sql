-- A later start on map 2 of two opened maps: two candy slots, five spinners, a rich balance.
CREATE TABLE entries(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL);
INSERT INTO entries VALUES
  ('IsFirstStart', 'int', 0), ('SessionNumber', 'int', 3), ('EventSendedSessionNumber', 'int', 3),
  ('StartLevel', 'int', 2), ('MaxMapID', 'int', 2), ('MapID', 'int', 2),
  ('Currency', 'string', '250000'), ('IncomeValue_1', 'string', '12.5'),
  ('IncomeValue_2', 'string', '40'), ('Map_Unlock_3', 'string', '15750000'),
  ('Candy_Unlock_2_2', 'string', '35625'), ('Candy_Unlock_2_3', 'string', '1031250'),
  ('CandyLevel_2', 'int', 2), ('CandyCount_2', 'int', 2),
  ('Candy_Type_2_0', 'int', 2), ('Candy_Type_2_1', 'int', 1),
  ('Spinner_2_1', 'int', 2), ('Spinner_2_2', 'int', 2), ('Spinner_2_3', 'int', 1),
  ('CandyPartValue_2', 'string', '0.6'), ('UpgradeTut', 'int', 1), ('ShowCandiesBlack', 'int', 1);

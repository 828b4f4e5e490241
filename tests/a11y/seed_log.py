"""Gives the runner of a home an extra run of half an hour on each day named, as if logged by
hand: a plan begun, then left. The training log must exist (a start of the program makes it).

seed_log.py HOME DAY...    (days as 2027-01-04)
"""
import datetime
import os
import sqlite3
import sys

home, days = sys.argv[1], sys.argv[2:]
data = os.environ.get("XDG_DATA_HOME") or os.path.join(home, ".local", "share")
log = sqlite3.connect(os.path.join(data, "strivora", "log.sqlite3"))
log.execute("INSERT OR IGNORE INTO users(name) VALUES('Default')")
(user,) = log.execute("SELECT id FROM users WHERE name = 'Default'").fetchone()
now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%S.000Z")
for day in days:
    log.execute("INSERT INTO entries(user_id, day, status, duration_s, created, changed) "
                "VALUES(?, ?, 'extra', 1800, ?, ?)", (user, day, now, now))
log.commit()

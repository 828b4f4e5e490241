// node check_ics.mjs plan.ics expected.tsv
// Every expected event (uid, start date, summary) must come back from ical.js, and nothing more.
import { readFileSync } from "node:fs";
import ICAL from "ical.js";

const [icsPath, expectedPath] = process.argv.slice(2);
const calendar = new ICAL.Component(ICAL.parse(readFileSync(icsPath, "utf8")));
const events = calendar.getAllSubcomponents("vevent").map((c) => new ICAL.Event(c));
const seen = events.map((e) => {
  const end = e.endDate.toJSDate().getTime() - e.startDate.toJSDate().getTime();
  if (!e.startDate.isDate || end !== 24 * 3600 * 1000)
    throw new Error(`${e.uid}: not a one-day all-day event`);
  if (!e.description || !e.description.startsWith(e.summary))
    throw new Error(`${e.uid}: description does not begin with the summary`);
  return [e.uid, e.startDate.toString(), e.summary].join("\t");
});
const expected = readFileSync(expectedPath, "utf8").split("\n").filter((l) => l.length > 0);
const missing = expected.filter((l) => !seen.includes(l));
const extra = seen.filter((l) => !expected.includes(l));
if (missing.length || extra.length || seen.length !== expected.length) {
  console.error(`ical.js read ${seen.length} events, expected ${expected.length}`);
  for (const l of missing.slice(0, 5)) console.error(`missing: ${l}`);
  for (const l of extra.slice(0, 5)) console.error(`unexpected: ${l}`);
  process.exit(1);
}
console.log(`ical.js read ${seen.length} events, as written`);

// node check_ics.mjs plan.ics expected.tsv
// The calendar's name and every expected event (uid, start date, summary) must come back from
// ical.js, and nothing more.
import { readFileSync } from "node:fs";
import ICAL from "ical.js";

const [icsPath, expectedPath] = process.argv.slice(2);
// An extension property's value is text unless it says otherwise (RFC 5545, 3.8.8.2);
// ical.js leaves unknown properties raw unless told.
ICAL.design.defaultSet.property["x-wr-calname"] = { defaultType: "text" };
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
const [nameLine, ...expected] = readFileSync(expectedPath, "utf8")
  .split("\n")
  .filter((l) => l.length > 0);
// The calendar's name is a text value: escaped commas come back as commas, the whole name.
const name = calendar.getFirstPropertyValue("x-wr-calname");
if (`name\t${name}` !== nameLine) {
  console.error(`calendar name read as "${name}", expected "${nameLine.slice(5)}"`);
  process.exit(1);
}
const missing = expected.filter((l) => !seen.includes(l));
const extra = seen.filter((l) => !expected.includes(l));
if (missing.length || extra.length || seen.length !== expected.length) {
  console.error(`ical.js read ${seen.length} events, expected ${expected.length}`);
  for (const l of missing.slice(0, 5)) console.error(`missing: ${l}`);
  for (const l of extra.slice(0, 5)) console.error(`unexpected: ${l}`);
  process.exit(1);
}
console.log(`ical.js read ${seen.length} events, as written`);

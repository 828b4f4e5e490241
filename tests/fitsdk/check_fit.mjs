// node check_fit.mjs expected.tsv
// Each file named in expected.tsv must pass the reference decoder's integrity check and
// decode without errors to the same sessions (start, elapsed time, distance, average and
// maximum heart rate, whether the sport is running) and the same number of records as
// Strivora read.
// The reference decoder does not read compressed timestamp headers; the file written with
// them holds the same run as run.fit, so Strivora must read it as the reference reads that.
import { readFileSync } from "node:fs";
import { Decoder, Stream } from "@garmin/fitsdk";

const [expectedPath] = process.argv.slice(2);
let failures = 0;
for (const line of readFileSync(expectedPath, "utf8").split("\n").filter((l) => l)) {
  const [name, sessionsText, recordsText] = line.split("\t");
  const decoder = new Decoder(Stream.fromBuffer(readFileSync(name)));
  if (!decoder.checkIntegrity()) {
    console.error(`${name}: fails the reference integrity check`);
    failures++;
    continue;
  }
  const { messages, errors } = decoder.read();
  if (errors.length > 0 && String(errors[0]).includes("compressed timestamp header")) {
    const plain = readFileSync(expectedPath, "utf8").split("\n").find((l) => l.startsWith("run.fit\t"));
    if (plain && plain.split("\t").slice(1).join("\t") === [sessionsText, recordsText].join("\t")) {
      console.log(`${name}: not read by the reference (compressed timestamps); read as run.fit`);
      continue;
    }
    console.error(`${name}: read differently from run.fit: ${sessionsText} with ${recordsText}`);
    failures++;
    continue;
  }
  if (errors.length > 0) {
    console.error(`${name}: ${errors.join("; ")}`);
    failures++;
    continue;
  }
  const sessions = (messages.sessionMesgs ?? [])
    .map((s) => [
      Math.round(s.startTime.getTime() / 1000),
      s.totalElapsedTime.toFixed(3),
      s.totalDistance.toFixed(2),
      s.avgHeartRate,
      s.maxHeartRate,
      s.sport === "running" ? "run" : "other",
    ].join(","))
    .join(";");
  const records = (messages.recordMesgs ?? []).length;
  if (sessions !== sessionsText || String(records) !== recordsText) {
    console.error(`${name}: reference reads ${sessions} with ${records} records, ` +
                  `Strivora ${sessionsText} with ${recordsText}`);
    failures++;
  } else {
    console.log(`${name}: ${sessions}; ${records} records`);
  }
}
process.exit(failures ? 1 : 0);

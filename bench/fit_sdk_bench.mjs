// node fit_sdk_bench.mjs FILE...: the protocol's reference decoder on the same files, ten
// rounds from memory; prints the median round's seconds.
import { readFileSync } from "node:fs";
import { Decoder, Stream } from "@garmin/fitsdk";

const buffers = process.argv.slice(2).map((f) => readFileSync(f));
const rounds = [];
let records = 0;
for (let round = 0; round < 10; round++) {
  records = 0;
  const start = process.hrtime.bigint();
  for (const buffer of buffers) {
    const { messages } = new Decoder(Stream.fromBuffer(buffer)).read();
    records += (messages.recordMesgs ?? []).length;
  }
  rounds.push(Number(process.hrtime.bigint() - start) / 1e9);
}
rounds.sort((a, b) => a - b);
const median = rounds[Math.floor(rounds.length / 2)];
const bytes = buffers.reduce((sum, b) => sum + b.length, 0);
console.log(`reference ${buffers.length} files, ${records} records, ${(bytes / 1e6).toFixed(1)} MB: ` +
            `${median.toFixed(4)} s, ${(bytes / 1e6 / median).toFixed(1)} MB/s`);

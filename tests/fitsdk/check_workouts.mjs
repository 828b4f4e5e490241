// node check_workouts.mjs expected.tsv zones.tsv (the files named relative to expected.tsv)
// Every workout file named in expected.tsv must pass the reference decoder's integrity
// check and decode without errors to a workout file: its workout (name, running, number of
// steps) and its steps in order with the durations, targets, intensities and repeats
// Strivora made. Each target must be the runner's own bounds of its zone, worked out here
// from zones.tsv: pulse from the threshold pulse's percentages, speed from the paces; a
// race's, its own pulse band and the pace predicted here from the runner's zone 3.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { Decoder, Stream } from "@garmin/fitsdk";

const [expectedPath, zonesPath] = process.argv.slice(2);
const metresPerUnit = { km: 1000, miles: 1609.344 };
const zones = {};
const races = {};
for (const line of readFileSync(zonesPath, "utf8").split("\n").filter((l) => l)) {
  if (line.startsWith("race\t")) {
    const [, unit, workoutName, km, pulse, minPercent, maxPercent] = line.split("\t");
    (races[unit] ??= {})[workoutName] = { km: Number(km), pulse: Number(pulse), minPercent: Number(minPercent), maxPercent: Number(maxPercent) };
    continue;
  }
  const [unit, zone, pulse, minPercent, maxPercent, fastPace, slowPace] = line.split("\t");
  const beats = (percent) => Math.floor(Number(pulse) * Number(percent) / 100 + 0.5);
  const speed = (pace) => Math.round(metresPerUnit[unit] * 1000 / Number(pace));
  (zones[unit] ??= [])[Number(zone)] = {
    heartRate: [beats(minPercent), beats(maxPercent)],
    speed: Number(fastPace) > 0 ? [speed(slowPace), speed(fastPace)] : null,
    paces: [Number(fastPace), Number(slowPace)],
  };
}

// A race is held to the runner's predicted pace for its distance, 1 % either side: the
// threshold pace in the middle of zone 3's paces is held for an hour, and the prediction
// formula (T2 = T1 x (D2 / D1) ^ 1.06) takes that hour's distance to the race's.
const raceBounds = (unit, race) => {
  const beats = (percent) => Math.floor(race.pulse * percent / 100 + 0.5);
  const [fast, slow] = zones[unit][3].paces;
  const perKm = (fast + slow) / 2 / (unit === "miles" ? 1.609344 : 1);
  const seconds = 3600 * Math.pow(race.km / (3600 / perKm), 1.06);
  const pace = seconds / (unit === "miles" ? race.km / 1.609344 : race.km);
  const speed = (p) => Math.round(metresPerUnit[unit] * 1000 / p);
  return {
    heartRate: [beats(race.minPercent), beats(race.maxPercent)],
    speed: fast > 0 ? [speed(Math.round(pace * 1.01)), speed(Math.round(pace * 0.99))] : null,
  };
};

const durationTypes = ["time", "distance", "repeatUntilStepsCmplt"];
const targetTypes = ["open", "heartRate", "speed"];
const intensities = ["active", "rest", "warmup", "cooldown"];
let failures = 0;
let files = 0;
let steps = 0;
const fail = (name, why) => {
  if (failures++ < 20) console.error(`${name}: ${why}`);
};

const identities = new Map();
for (const line of readFileSync(expectedPath, "utf8").split("\n").filter((l) => l)) {
  const [name, unit, workoutName, ...stepTexts] = line.split("\t");
  files++;
  const decoder = new Decoder(Stream.fromBuffer(readFileSync(join(dirname(expectedPath), name))));
  if (!decoder.isFIT() || !decoder.checkIntegrity()) {
    fail(name, "fails the reference integrity check");
    continue;
  }
  const { messages, errors } = decoder.read();
  if (errors.length > 0) {
    fail(name, errors.join("; "));
    continue;
  }
  const fileId = messages.fileIdMesgs?.[0];
  const workout = messages.workoutMesgs?.[0];
  const decodedSteps = messages.workoutStepMesgs ?? [];
  if (fileId?.type !== "workout") fail(name, `file type ${fileId?.type}`);
  // A watch keeps files apart by type, maker, product and serial number.
  const identity = `${dirname(name)} ${fileId?.type} ${fileId?.manufacturer} ${fileId?.product} ${fileId?.serialNumber}`;
  if (!fileId?.serialNumber) fail(name, "no serial number");
  else if (identities.has(identity)) fail(name, `the same file identity as ${identities.get(identity)}`);
  else identities.set(identity, name);
  if (!(fileId?.timeCreated instanceof Date)) fail(name, "no time created");
  if (workout?.wktName !== workoutName) fail(name, `name ${workout?.wktName}, not ${workoutName}`);
  if (workout?.sport !== "running") fail(name, `sport ${workout?.sport}`);
  if (workout?.numValidSteps !== stepTexts.length || decodedSteps.length !== stepTexts.length) {
    fail(name, `${workout?.numValidSteps} / ${decodedSteps.length} steps, not ${stepTexts.length}`);
    continue;
  }
  stepTexts.forEach((text, index) => {
    steps++;
    const [stepName, zoneText, duration, value, target, low, high, effort, repeat] = text.split("|");
    const step = decodedSteps[index];
    const where = `${name} step ${index}`;
    const zone = Number(zoneText);
    if (step.messageIndex !== index) fail(where, `message index ${step.messageIndex}`);
    if (step.durationType !== durationTypes[duration]) fail(where, `duration type ${step.durationType}`);
    if (duration === "2") {
      if (step.durationStep !== Number(value) || step.durationStep >= index)
        fail(where, `repeats from ${step.durationStep}, not ${value}`);
      if (step.repeatSteps !== Number(repeat) || step.repeatSteps < 2)
        fail(where, `repeats ${step.repeatSteps} times, not ${repeat}`);
      return;
    }
    if ((step.wktStepName ?? "") !== stepName) fail(where, `name ${step.wktStepName}`);
    if (step.intensity !== intensities[effort]) fail(where, `intensity ${step.intensity}`);
    // The reference decoder gives the duration in its unit: seconds or metres.
    const decodedDuration = duration === "0" ? step.durationTime * 1000 : step.durationDistance * 100;
    if (Math.round(decodedDuration) !== Number(value) || !(Number(value) > 0))
      fail(where, `duration ${decodedDuration}, not ${value}`);
    if (step.targetType !== targetTypes[target]) fail(where, `target ${step.targetType}`);
    const race = races[unit]?.[workoutName];
    const bounds = race ? raceBounds(unit, race) : zones[unit][zone];
    if (target === "1") {
      const decoded = [step.customTargetHeartRateLow - 100, step.customTargetHeartRateHigh - 100];
      if (decoded.join() !== bounds.heartRate.join() || decoded.join() !== [low, high].join())
        fail(where, `pulse ${decoded}, the runner's zone ${zone} is ${bounds.heartRate}`);
    } else if (target === "2") {
      const decoded = [step.customTargetSpeedLow, step.customTargetSpeedHigh].map((s) => Math.round(s * 1000));
      if (!bounds.speed || decoded.join() !== bounds.speed.join() || decoded.join() !== [low, high].join())
        fail(where, `speed ${decoded}, the runner's zone ${zone} is ${bounds.speed}`);
    }
  });
}
console.log(`${files} workout files, ${steps} steps read by the reference decoder; ${failures} faults`);
process.exit(failures > 0 ? 1 : 0);

// Compares two state dumps whole, key by key; prints the keys that differ.
// Usage: node same-state.mjs A B [KEY,KEY...]  (keys left out of the comparison)
import { readFileSync } from "node:fs";
const [a, b] = process.argv.slice(2, 4).map((f) => JSON.parse(readFileSync(f, "utf8")));
const left = new Set((process.argv[4] || "").split(",").filter((k) => k));
const keys = new Set([...Object.keys(a), ...Object.keys(b)].filter((k) => !left.has(k)));
const differing = [...keys].filter((k) => JSON.stringify(a[k]) !== JSON.stringify(b[k]));
for (const k of differing) console.error(`${k}: ${JSON.stringify(a[k])?.slice(0, 300)} | ${JSON.stringify(b[k])?.slice(0, 300)}`);
if (differing.length) {
  console.error(`the states differ in ${differing.length} of ${keys.size} keys`);
  process.exit(1);
}
console.log(`the same state: ${keys.size} keys` + (left.size ? ` (all but ${[...left].join(", ")})` : ""));

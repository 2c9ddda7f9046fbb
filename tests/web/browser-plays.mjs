// Plays an input script in the browser build, in headless Chromium, the way a player meets it: real key events
// on the page, frames called by the browser's animation frames. The page's clock is made to move only as the
// script says (20 ms a frame unless told), so the game sees the same times as the desktop build's headless
// run of the same script, and must end in the same state.
// Usage: node --experimental-websocket browser-plays.mjs SITE_DIR SCRIPT OUT_DIR
// Writes OUT_DIR/<file> for every shot and dump of the script, then reloads the page and checks that the
// players the session made are still there. Exits 1 on any error in the page's console.
import { spawn } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { join } from "node:path";
import { Browser, sleep } from "./cdp.mjs";

const [siteDir, scriptPath, outDir] = process.argv.slice(2);

function freePort() {
  return new Promise((resolve) => {
    const s = createServer();
    s.listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
}

// Keys by the names scripts use, as the browser reports them.
const namedKeys = {
  "right": ["ArrowRight", "ArrowRight", 39], "left": ["ArrowLeft", "ArrowLeft", 37],
  "up": ["ArrowUp", "ArrowUp", 38], "down": ["ArrowDown", "ArrowDown", 40], "space": [" ", "Space", 32],
  "return": ["Enter", "Enter", 13], "escape": ["Escape", "Escape", 27], "backspace": ["Backspace", "Backspace", 8],
  "left ctrl": ["Control", "ControlLeft", 17], "left alt": ["Alt", "AltLeft", 18],
  "left shift": ["Shift", "ShiftLeft", 16], "page up": ["PageUp", "PageUp", 33],
  "page down": ["PageDown", "PageDown", 34], "f1": ["F1", "F1", 112], "f2": ["F2", "F2", 113],
  "insert": ["Insert", "Insert", 45],
};
function keyOf(name) {
  const k = namedKeys[name.toLowerCase()];
  if (k) return { key: k[0], code: k[1], windowsVirtualKeyCode: k[2] };
  if (name.length === 1) {
    const c = name.toLowerCase();
    if (c >= "a" && c <= "z") return { key: c, code: "Key" + c.toUpperCase(), windowsVirtualKeyCode: c.toUpperCase().charCodeAt(0) };
    if (c >= "0" && c <= "9") return { key: c, code: "Digit" + c, windowsVirtualKeyCode: c.charCodeAt(0) };
  }
  throw new Error("no browser key for '" + name + "'");
}

// Installed in the page before its own scripts: the clock the game reads, the frames, the state.
const pageHooks = `(() => {
  let now = 0;
  performance.now = () => now;
  window.brambulonTest = {
    frames: async (n, lag) => {
      for (let i = 0; i < n; ++i) {
        now += lag;
        await new Promise((r) => requestAnimationFrame(r));
      }
    },
    state: () => JSON.parse(Module.UTF8ToString(Module._brambulon_state()) || "null"),
    canvas: () => document.getElementById("canvas").toDataURL("image/png"),
  };
})();`;

async function main() {
  const httpPort = await freePort(), debugPort = await freePort();
  const server = spawn("python3", ["-m", "http.server", String(httpPort), "--bind", "127.0.0.1", "--directory", siteDir],
                       { stdio: "ignore" });
  const errors = [];
  let browser;
  try {
    browser = await Browser.launch(debugPort);
    browser.on((method, p) => {
      if (method === "Runtime.consoleAPICalled" && (p.type === "error" || p.type === "assert"))
        errors.push("console: " + p.args.map((a) => a.value ?? a.description).join(" "));
      else if (method === "Runtime.exceptionThrown") errors.push("exception: " + JSON.stringify(p.exceptionDetails));
      else if (method === "Log.entryAdded" && p.entry.level === "error") errors.push("log: " + p.entry.text);
    });
    await browser.send("Runtime.enable");
    await browser.send("Log.enable");
    await browser.send("Page.enable");
    await browser.send("Page.addScriptToEvaluateOnNewDocument", { source: pageHooks });
    // A window where the picture shows twice its size, so that every picture pixel has whole browser pixels.
    await browser.send("Emulation.setDeviceMetricsOverride", { width: 1280, height: 960, deviceScaleFactor: 1, mobile: false });
    const url = `http://127.0.0.1:${httpPort}/index.html`;

    // Loads the page and starts the game with a click on it, as a player does.
    async function open() {
      await browser.send("Page.navigate", { url });
      await browser.waitFor(`document.getElementById("start") && document.getElementById("start").textContent === "Click to play"`, 60000, "the page to load");
      const box = await browser.eval(`(() => { const r = document.getElementById("start").getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
      for (const type of ["mousePressed", "mouseReleased"])
        await browser.send("Input.dispatchMouseEvent", { type, x: box[0], y: box[1], button: "left", clickCount: 1 });
      await browser.waitFor(`window.brambulonTest.state() !== null`, 10000, "the game to start");
    }

    await open();
    const started = Date.now();
    let frames = 0;
    let pointer = [0, 0];
    const lines = readFileSync(scriptPath, "utf8").split("\n");
    for (let n = 0; n < lines.length; ++n) {
      const text = lines[n].replace(/#.*/, "").trim();
      if (!text) continue;
      const [command, ...args] = text.split(/\s+/);
      const rest = text.substring(command.length).trim();
      const fail = (what) => { throw new Error(`${scriptPath}:${n + 1}: ${what}`); };
      const lagAt = (i) => (args.length > i ? Number(args[i]) : 20);
      switch (command) {
        case "seed": case "windowed": break;  // the page starts windowed on a clock at 0, as the script says
        case "frame": await browser.eval(`brambulonTest.frames(1, ${lagAt(0)})`); ++frames; break;
        case "frames": await browser.eval(`brambulonTest.frames(${Number(args[0])}, ${lagAt(1)})`); frames += Number(args[0]); break;
        case "wait-screen": {
          const code = Number(args[0]), max = args.length > 1 ? Number(args[1]) : 1000, lag = lagAt(2);
          const waited = await browser.eval(`(async () => {
            for (let i = 0; ; ++i) {
              if (brambulonTest.state().CurrentScreen === ${code}) return i;
              if (i === ${max}) return -1;
              await brambulonTest.frames(1, ${lag});
            }
          })()`);
          if (waited < 0) fail(`wait-screen ${code}: still on screen ${(await browser.eval("brambulonTest.state().CurrentScreen"))}`);
          frames += waited;
          break;
        }
        case "down": case "up": {
          const k = keyOf(rest);
          const down = command === "down";
          const printable = k.key.length === 1;
          await browser.send("Input.dispatchKeyEvent", { type: down ? (printable ? "keyDown" : "rawKeyDown") : "keyUp",
                                                         ...k, ...(down && printable ? { text: k.key } : {}) });
          break;
        }
        case "type":
          for (const ch of rest) {
            const k = keyOf(ch);
            await browser.send("Input.dispatchKeyEvent", { type: "keyDown", ...k, key: ch, text: ch });
            await browser.send("Input.dispatchKeyEvent", { type: "keyUp", ...k, key: ch });
          }
          break;
        case "move": {
          // A whole browser pixel (the browser reports no other) inside that picture pixel, wherever the page has
          // put and scaled the canvas.
          pointer = await browser.eval(`(() => { const r = document.getElementById("canvas").getBoundingClientRect();
            return [Math.ceil(r.left + ${Number(args[0])} * r.width / 640 + 1e-6),
                    Math.ceil(r.top + ${Number(args[1])} * r.height / 480 + 1e-6)]; })()`);
          await browser.send("Input.dispatchMouseEvent", { type: "mouseMoved", x: pointer[0], y: pointer[1] });
          break;
        }
        case "press": case "release":
          await browser.send("Input.dispatchMouseEvent", { type: command === "press" ? "mousePressed" : "mouseReleased",
                                                           x: pointer[0], y: pointer[1], button: args[0] || "left",
                                                           clickCount: 1 });
          break;
        case "shot": {
          const png = await browser.eval("brambulonTest.canvas()");
          writeFileSync(join(outDir, args[0]), Buffer.from(png.split(",")[1], "base64"));
          break;
        }
        case "dump":
          writeFileSync(join(outDir, args[0]), JSON.stringify(await browser.eval("brambulonTest.state()"), null, 1));
          break;
        case "expect": break;  // the comparison of the dumps checks the state
        default: fail("the browser test does not play '" + command + "'");
      }
    }
    console.log(`played ${frames} frames in ${((Date.now() - started) / 1000).toFixed(1)} s`);
    // The sound went to Web Audio: the effects were decoded there, and a song plays.
    const sound = await browser.eval(`(() => { const s = Module.brambulonSound; return s ? [s.waves.filter((w) => w && w.buffer).length, !!(s.song && s.song.source)] : [0, false]; })()`);
    console.log(`sound: ${sound[0]} effects decoded, a song ${sound[1] ? "playing" : "silent"}`);
    if (sound[0] === 0 || !sound[1]) errors.push("no sound reached Web Audio");

    // Leaving the page keeps the players; a new visit finds them.
    await browser.send("Page.navigate", { url: "about:blank" });
    await open();
    writeFileSync(join(outDir, "reloaded.json"), JSON.stringify(await browser.eval("brambulonTest.state()"), null, 1));
  } finally {
    if (browser) await browser.close();
    server.kill();
  }
  if (errors.length) {
    console.error("errors in the page's console:\n" + errors.join("\n"));
    process.exit(1);
  }
}

main().catch((e) => { console.error("browser-plays: " + e.message); process.exit(1); });

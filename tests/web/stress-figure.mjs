// Opens stress.html of the browser build in headless Chromium and prints the frame time it measures there.
// Usage: node --experimental-websocket stress-figure.mjs SITE_DIR   (a figure for a person, not a test)
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { Browser } from "./cdp.mjs";

function freePort() {
  return new Promise((resolve) => {
    const s = createServer();
    s.listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
}

const site = process.argv[2];
const httpPort = await freePort(), debugPort = await freePort();
const server = spawn("python3", ["-m", "http.server", String(httpPort), "--bind", "127.0.0.1", "--directory", site],
                     { stdio: "ignore" });
const browser = await Browser.launch(debugPort);
try {
  await browser.send("Page.navigate", { url: `http://127.0.0.1:${httpPort}/stress.html` });
  await browser.waitFor(`document.getElementById("out") && document.getElementById("out").textContent.startsWith("stress")`,
                        240000, "the figures");
  console.log("in the browser: " + (await browser.eval(`document.getElementById("out").textContent`)));
} finally {
  await browser.close();
  server.kill();
}

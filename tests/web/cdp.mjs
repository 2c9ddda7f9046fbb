// A small client of the Chrome DevTools Protocol over node's WebSocket (node --experimental-websocket): what
// the browser tests need of a headless Chromium, without any package from outside.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function getJson(url, tries = 100) {
  for (let i = 0; i < tries; ++i) {
    try {
      const r = await fetch(url);
      if (r.ok) return await r.json();
    } catch {}
    await sleep(100);
  }
  throw new Error("no answer from " + url);
}

export class Browser {
  static async launch(port) {
    const profile = mkdtempSync(join(tmpdir(), "brambulon-chromium-"));
    const proc = spawn("chromium", ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
      "--autoplay-policy=no-user-gesture-required", `--remote-debugging-port=${port}`,
      `--user-data-dir=${profile}`, "--window-size=800,600", "about:blank"], { stdio: "ignore" });
    const b = new Browser();
    b.proc = proc;
    b.profile = profile;
    b.port = port;
    const targets = await getJson(`http://127.0.0.1:${port}/json/list`);
    const page = targets.find((t) => t.type === "page");
    await b.connect(page.webSocketDebuggerUrl);
    return b;
  }

  connect(url) {
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.ws = new WebSocket(url);
    this.ws.onmessage = (m) => {
      const msg = JSON.parse(m.data);
      if (msg.id && this.waiting.has(msg.id)) {
        const { resolve, reject } = this.waiting.get(msg.id);
        this.waiting.delete(msg.id);
        msg.error ? reject(new Error(msg.error.message)) : resolve(msg.result);
      } else if (msg.method) {
        for (const l of this.listeners) l(msg.method, msg.params);
      }
    };
    return new Promise((resolve, reject) => { this.ws.onopen = resolve; this.ws.onerror = reject; });
  }

  send(method, params = {}) {
    const id = this.next++;
    this.ws.send(JSON.stringify({ id, method, params }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }

  on(listener) { this.listeners.push(listener); }

  async eval(expression) {
    const r = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error("in the page: " + JSON.stringify(r.exceptionDetails));
    return r.result.value;
  }

  async waitFor(expression, timeoutMs, what) {
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      if (await this.eval(expression)) return;
      await sleep(50);
    }
    throw new Error("timed out waiting for " + what);
  }

  async close() {
    try { this.ws.close(); } catch {}
    const exited = new Promise((r) => this.proc.once("exit", r));
    this.proc.kill();
    await exited;
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

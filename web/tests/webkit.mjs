// Starts Debian's WebKitGTK browser (the engine of Safari on iPads) under a virtual X
// display through its WebDriver, and speaks that protocol with fetch: no driver library
// covers this browser.

import { spawn } from "node:child_process";
import { createServer } from "node:net";

import { pageUrl } from "./browser.mjs";

const kDriver = "/usr/bin/WebKitWebDriver";
const kBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

function freePort() {
  return new Promise((resolve) => {
    const server = createServer().listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The display number Xvfb chose, as it writes it to the descriptor it is given.
function startDisplay() {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                     { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  return new Promise((resolve, reject) => {
    let text = "";
    xvfb.stdio[3].on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) resolve({ xvfb, display: `:${text.trim()}` });
    });
    xvfb.on("exit", (code) => reject(new Error(`Xvfb ended with ${code}`)));
  });
}

// A session in a fresh browser; `env` is the driver's and the browser's environment.
export async function launchWebKit(env = {}) {
  const { xvfb, display } = await startDisplay();
  const port = await freePort();
  const driver = spawn(kDriver, [`--port=${port}`], { stdio: "ignore", env: { ...process.env, ...env, DISPLAY: display } });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method, headers: { "content-type": "application/json" }, body: body ? JSON.stringify(body) : undefined,
    });
    const { value } = await response.json();
    if (value?.error) throw new Error(`${path}: ${value.error}: ${value.message}`);
    return value;
  };
  let session;
  for (let tries = 0; !session; ++tries) {
    try {
      session = await call("POST", "/session", { capabilities: { alwaysMatch: {
        browserName: "MiniBrowser", "webkitgtk:browserOptions": { binary: kBrowser, args: ["--automation"] },
      } } });
    } catch (error) {
      if (tries > 50) throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));  // the driver is still starting
    }
  }
  const at = (path) => `/session/${session.sessionId}${path}`;
  return {
    // A script run in the page; a promise it returns is awaited.
    evaluate: (script, ...args) => call("POST", at("/execute/async"), {
      script: `const done = arguments[arguments.length - 1]; Promise.resolve((${script})(...Array.from(arguments).slice(0, -1))).then(done, (e) => done({ thrown: String(e) }));`,
      args,
    }),
    open: () => call("POST", at("/url"), { url: pageUrl() }),
    // A real click on the button with this caption.
    async clickButton(caption) {
      const found = await call("POST", at("/element"), { using: "xpath", value: `//button[normalize-space()="${caption}"]` });
      await call("POST", at(`/element/${Object.values(found)[0]}/click`), {});
    },
    async close() {
      await call("DELETE", at("")).catch(() => {});
      driver.kill();
      xvfb.kill();
    },
  };
}

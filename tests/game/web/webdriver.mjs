// A small WebDriver client for Debian's chromedriver and chromium: enough to
// load a page, type on it, run a script in it, take a picture of the page and
// send the browser DevTools commands (screen sizes, touches, the network).
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, rmSync, statSync } from 'node:fs';
import net from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';

const kElementKey = 'element-6066-11e4-a52e-4f735466cecf';

// The WebDriver codes of the named keys that the tests type.
export const Keys = {
  Enter: '\uE007',
  Escape: '\uE00C',
  Shift: '\uE008',
  Control: '\uE009',
  Alt: '\uE00A',
};

// The full name of an executable found on PATH, or null.
export function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    try {
      accessSync(candidate, constants.X_OK);
      if (statSync(candidate).isFile()) return candidate;
    } catch {
      // not in this folder
    }
  }
  return null;
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function withTimeout(promise, ms, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer within ${ms} ms`)), ms);
  });
  try {
    return await Promise.race([promise, timeout]);
  } finally {
    clearTimeout(timer);
  }
}

export class Browser {
  // scale: device pixels to a CSS pixel, as a phone's screen has them.
  static async start({ chromium, chromedriver, windowSize = [1024, 800], scale = 1 }) {
    const port = await freePort();
    // In a process group of its own, so that the browser it starts goes with it.
    const driver = spawn(chromedriver, [`--port=${port}`, '--allowed-ips=127.0.0.1'], {
      stdio: ['ignore', 'ignore', 'inherit'],
      detached: true,
    });
    const profile = mkdtempSync(path.join(tmpdir(), 'quorvane-chromium-'));
    const browser = new Browser(driver, `http://127.0.0.1:${port}`, profile);
    try {
      await browser.waitForDriver();
      const args = [
        '--headless',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-dev-shm-usage',
        '--force-color-profile=srgb',
        '--autoplay-policy=no-user-gesture-required',
        `--window-size=${windowSize[0]},${windowSize[1]}`,
        `--user-data-dir=${profile}`,
        `--force-device-scale-factor=${scale}`,
      ];
      if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
      const session = await browser.call('POST', '/session', {
        capabilities: {
          alwaysMatch: {
            browserName: 'chrome',
            'goog:chromeOptions': { binary: chromium, args },
          },
        },
      });
      browser.session = `/session/${session.sessionId}`;
      return browser;
    } catch (error) {
      await browser.close();
      throw error;
    }
  }

  constructor(driver, url, profile) {
    this.driver = driver;
    this.url = url;
    this.profile = profile;
    this.session = null;
  }

  async waitForDriver() {
    const deadline = Date.now() + 20000;
    while (Date.now() < deadline) {
      try {
        const status = await this.call('GET', '/status');
        if (status.ready) return;
      } catch {
        // not listening yet
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error('chromedriver did not start within 20 s');
  }

  async call(method, route, body) {
    const response = await withTimeout(
      fetch(this.url + route, {
        method,
        headers: body ? { 'Content-Type': 'application/json' } : {},
        body: body ? JSON.stringify(body) : undefined,
      }),
      60000,
      `${method} ${route}`,
    );
    const answer = await response.json();
    if (!response.ok) {
      const value = answer.value || {};
      throw new Error(`${method} ${route}: ${value.error} ${value.message}`);
    }
    return answer.value;
  }

  go(url) {
    return this.call('POST', `${this.session}/url`, { url });
  }

  reload() {
    return this.call('POST', `${this.session}/refresh`, {});
  }

  // A command of the DevTools protocol, sent to the page's target.
  cdp(cmd, params = {}) {
    return this.call('POST', `${this.session}/goog/cdp/execute`, { cmd, params });
  }

  // The page's viewport as a screen of width x height CSS pixels; a phone's
  // is a mobile one with touch. The device pixels per CSS pixel stay the
  // browser's own (Browser.start's scale): the protocol's emulated ratio
  // places pages differently from a real screen's.
  async viewport(width, height, { phone = false } = {}) {
    await this.cdp('Emulation.setDeviceMetricsOverride', {
      width,
      height,
      deviceScaleFactor: 0,
      mobile: phone,
      screenOrientation: width > height
        ? { type: 'landscapePrimary', angle: 90 }
        : { type: 'portraitPrimary', angle: 0 },
    });
    await this.cdp('Emulation.setTouchEmulationEnabled', { enabled: phone, maxTouchPoints: 5 });
  }

  // Runs the script in every page loaded from now on, before the page's own.
  beforeEachPage(source) {
    return this.cdp('Page.addScriptToEvaluateOnNewDocument', { source });
  }

  run(script, ...args) {
    return this.call('POST', `${this.session}/execute/sync`, { script, args });
  }

  // Presses and releases each key in turn; a key given as [modifier, key]
  // is pressed with the modifier held.
  type(keys) {
    const actions = [];
    for (const key of keys) {
      const [modifier, main] = Array.isArray(key) ? key : [null, key];
      if (modifier) actions.push({ type: 'keyDown', value: modifier });
      actions.push({ type: 'keyDown', value: main }, { type: 'keyUp', value: main });
      if (modifier) actions.push({ type: 'keyUp', value: modifier });
    }
    return this.call('POST', `${this.session}/actions`, {
      actions: [{ type: 'key', id: 'keyboard', actions }],
    });
  }

  async element(selector) {
    const found = await this.call('POST', `${this.session}/element`, {
      using: 'css selector',
      value: selector,
    });
    return found[kElementKey];
  }

  async click(selector) {
    const id = await this.element(selector);
    return this.call('POST', `${this.session}/element/${id}/click`, {});
  }

  // Gives the file field the file at `file`, as a player choosing it does.
  async chooseFile(selector, file) {
    const id = await this.element(selector);
    return this.call('POST', `${this.session}/element/${id}/value`, { text: file });
  }

  // Files that pages download go into `folder`.
  downloadInto(folder) {
    return this.cdp('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  }

  // A PNG picture of the page's viewport as it shows now.
  async picture() {
    const encoded = await this.call('GET', `${this.session}/screenshot`);
    return Buffer.from(encoded, 'base64');
  }

  // Runs the script until it gives a true value, or fails after the timeout.
  async waitFor(what, script, timeoutMs = 20000, ...args) {
    const deadline = Date.now() + timeoutMs;
    let last;
    while (Date.now() < deadline) {
      last = await this.run(script, ...args);
      if (last) return last;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
  }

  async close() {
    if (this.session) {
      try {
        await this.call('DELETE', this.session);
      } catch {
        // the browser is gone already
      }
      this.session = null;
    }
    this.kill();
  }

  // Ends chromedriver and the browser at once, without asking them.
  kill() {
    try {
      process.kill(-this.driver.pid, 'SIGKILL');
    } catch {
      // gone already
    }
    rmSync(this.profile, { recursive: true, force: true });
  }
}

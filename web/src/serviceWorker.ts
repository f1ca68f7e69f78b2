// The service worker of the page served from a web server: it keeps the page, its
// manifest and its icons so that the page starts without a network after its first visit,
// also from a tablet's home screen. The page carries everything else inside it. A new
// build has a new cache name (its content's hash), so the browser installs the worker
// anew, which fetches the new files and drops the old ones.

// Given by the bundler.
declare const QUANTOLUX_CACHE: string;
declare const QUANTOLUX_FILES: string[];

// What this script uses of a service worker's global scope (the page's type library has none).
interface Lifetime extends Event {
  waitUntil(promise: Promise<unknown>): void;
}
interface Fetching extends Lifetime {
  request: Request;
  respondWith(response: Promise<Response>): void;
}
interface WorkerScope {
  addEventListener(type: "install" | "activate", listener: (event: Lifetime) => void): void;
  addEventListener(type: "fetch", listener: (event: Fetching) => void): void;
  skipWaiting(): Promise<void>;
  clients: { claim(): Promise<void> };
}
const scope = self as unknown as WorkerScope;

const kPrefix = "quantolux-";

scope.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(QUANTOLUX_CACHE)
      .then((cache) => cache.addAll(QUANTOLUX_FILES))
      .then(() => scope.skipWaiting()),
  );
});

scope.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith(kPrefix) && n !== QUANTOLUX_CACHE).map((n) => caches.delete(n))))
      .then(() => scope.clients.claim()),
  );
});

// Kept files first; anything else from the network; a page asked for offline is the page.
scope.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  event.respondWith(
    caches.open(QUANTOLUX_CACHE).then(async (cache) => {
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      try {
        return await fetch(request);
      } catch (error) {
        const page = request.mode === "navigate" ? await cache.match("./") : undefined;
        if (page) return page;
        throw error;
      }
    }),
  );
});

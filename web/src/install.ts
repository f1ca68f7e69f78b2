// Served from a web server as the installable folder (its page names a manifest), the page
// registers its service worker, which keeps it for offline starts. The single file, opened
// from file:// or uploaded alone, has no manifest and registers nothing.

export function registerServiceWorker(): void {
  if (!document.querySelector("link[rel=manifest]") || !("serviceWorker" in navigator)) return;
  if (location.protocol !== "https:" && location.protocol !== "http:") return;
  navigator.serviceWorker.register("sw.js").catch(() => {
    // Without a worker the page works as ever, online.
  });
}

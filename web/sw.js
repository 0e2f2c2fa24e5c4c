// The offline copy: every file of the page is kept at install, and served from the cache first,
// so after one visit the game starts and plays with no network. The cache is named by the build
// (scripts/web.sh fills in its hash and its files); a new build's worker drops the old ones.
const CACHE = "raduga-@VERSION@";
const FILES = ["./", @FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("raduga-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  // Only the page's own files: the more-games download and store pages go to the network.
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((c) => c.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});

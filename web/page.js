// The page's side of the program (compiled in ahead of it): the canvas, where its messages go, the
// data folder kept in IndexedDB, and the cards over the canvas (loading, the game's end, errors).
Module.canvas = document.getElementById("canvas");
Module.print = function(text) { console.log(text); };
// The game writes its errors to stderr: they are errors in the browser's console too.
Module.printErr = function(text) { console.error(text); };
Module.radugaPage = {
  saving: false, saveAgain: false, saved: 0, leaving: false,
  scene: "", error: "", firstFrameMs: 0,
  frames: 0, workMs: 0,  // frames drawn, and the milliseconds of the program's own work in them
  // Shows the card of that name (loading, ended) over the canvas; "" shows none.
  show: function(name) {
    document.querySelectorAll(".card").forEach(function(c) { c.hidden = c.id !== name; });
  },
};
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  // The preferences and the progress record live in /data, copied from IndexedDB before the game
  // starts and back after every change (the player asks).
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("raduga-data");
  FS.syncfs(true, function(err) {
    if (err) console.error("raduga: the kept data could not be read: " + err);
    removeRunDependency("raduga-data");
  });
});
// Browsers start the sound suspended until a gesture that counts as one: touchend, not touchstart
// (the only touch SDL's own unlock listens for), so a phone's first tap would leave it silent.
// Every such gesture resumes it until it runs.
["touchend", "pointerup", "mousedown", "keydown"].forEach(function(name) {
  window.addEventListener(name, function() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
  }, {capture: true, passive: true});
});

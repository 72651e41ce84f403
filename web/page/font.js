// The game's font is the page's own (the loading screen's title is set in it): the game reads it
// from the copy beside the page, which the browser already holds, instead of a second copy inside
// the data package.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdirTree('/assets/fonts');
  FS.createPreloadedFile('/assets/fonts', 'Comfortaa-Bold.ttf', 'Comfortaa-Bold.ttf', true, false);
});

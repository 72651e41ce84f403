// The page around the game: the loading screen with its progress bar, the fullscreen control,
// sound that starts on the first tap or key, and saving when the page is hidden.
// emberfrost.js (the game) is loaded after this file and picks up `Module`.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('bar-fill');
  var status = document.getElementById('status');

  // The title art is drawn once into a canvas the browser keeps in main memory: as an image,
  // the browser would rasterise the SVG's gradients on the GPU, which a software GL does slowly
  // and the game's WebGL context would wait for.
  var art = document.getElementById('title-art');
  var emblem = new Image();
  emblem.onload = function () {
    art.getContext('2d', { willReadFrequently: true }).drawImage(emblem, 0, 0, art.width, art.height);
  };
  emblem.src = 'title.svg';

  window.Module = {
    canvas: canvas,
    // Emscripten reports the data download as "Downloading data... (done/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) fill.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      if (text) status.textContent = text.replace(/\s*\(.*\)$/, '').replace('data', 'the temple');
    },
    monitorRunDependencies: function (left) {
      if (left === 0) {
        fill.style.width = '100%';
        status.textContent = 'Starting\u2026';
      }
    },
    // The program is downloaded and compiled; the game starts now (the benchmark reads both lines).
    onRuntimeInitialized: function () {
      console.log('emberfrost: program ready after ' + performance.now().toFixed(0) + ' ms');
    },
    onFirstFrame: function () {
      var ms = performance.now();
      console.log('emberfrost: first frame after ' + ms.toFixed(0) + ' ms');
      loading.classList.add('gone');
      setTimeout(function () { loading.remove(); }, 500);
      canvas.focus();
    },
    printErr: function (text) { console.warn(text); },
    // A download that failed or a browser without WebAssembly: say so instead of loading forever.
    onAbort: function (what) {
      status.textContent = 'The game could not start (' + what + '). Reload the page to try again.';
    },
  };

  window.addEventListener('error', function (e) {
    status.textContent = 'The game could not start: ' + e.message;
  });

  // Browsers keep sound off until the player touches the page. SDL resumes its audio context on
  // the first tap, click or key only; a phone suspends it again on a call or in the background,
  // and then the next touch or key must bring the sound back.
  function resumeAudio() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });

  var fullscreen = document.getElementById('fullscreen');
  fullscreen.addEventListener('click', function () {
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (request) request.call(root).catch(function () {});
    // Phones: keep the landscape the levels are laid out for, where the browser allows it.
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
    canvas.focus();
  });
  if (!(document.documentElement.requestFullscreen || document.documentElement.webkitRequestFullscreen)) {
    fullscreen.remove();
  }

  // A hidden page may be closed without another word: save what the game holds now.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module._emberfrost_save) Module._emberfrost_save();
  });
})();

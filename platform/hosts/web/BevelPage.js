// The page's side of the web host: the canvas, the wait that hands control back to the browser,
// the speaker through Web Audio, the clipboard, and what the page says when the program ends.
// The program's host (WebHost.cpp) calls these; the page itself holds no state of the program.
// (Plain syntax throughout: emscripten's minifier of this version mangles destructuring.)
var Bevel = (function () {
  const canvas = () => document.getElementById('screen');
  let image = null;   // an ImageData over the program's frame, in its memory
  let dirty = null;   // [x1, y1, x2, y2] not yet put on the canvas
  let drawing = false;
  let wake = null;    // resolves the wait in progress
  let audio = null;   // {context, gain, osc} once a key or a click allowed sound
  let hz = 0;         // the speaker, as last set
  let pasted = null;  // text pasted into the page that the program has not taken
  const turn = new MessageChannel();
  const tones = [];   // [context time, hz] of every change applied, for the tests

  const SILENT_ABOVE = 20000;
  const RAMP = 0.0015;   // seconds: a gain change this smooth does not click
  const AHEAD = 0.03;    // seconds: changes are scheduled this far ahead, each at its own time
  const VOLUME = 0.08;

  function put() {
    drawing = false;
    const c = canvas();
    if (!dirty || !c) return;
    const d = dirty;
    dirty = null;
    c.getContext('2d').putImageData(image, 0, 0, d[0], d[1], d[2] - d[0] + 1, d[3] - d[1] + 1);
    if (api.firstFrame === null) api.firstFrame = performance.now();
  }

  function startAudio() {
    if (audio) {
      if (audio.context.state === 'suspended') audio.context.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const context = new Context();
    const gain = context.createGain();
    gain.gain.value = 0;
    gain.connect(context.destination);
    const osc = context.createOscillator();
    osc.type = 'square';
    osc.connect(gain);
    osc.start();
    audio = {context: context, gain: gain, osc: osc};
    context.resume();
    apply(hz, context.currentTime + AHEAD);
  }

  function apply(f, at) {
    const sounding = f > 0 && f <= SILENT_ABOVE;
    if (sounding) audio.osc.frequency.setValueAtTime(f, at);
    audio.gain.gain.setTargetAtTime(sounding ? VOLUME : 0, at, RAMP / 3);
    tones.push([at, f]);
  }

  // The audio clock's time of a performance.now() stamp.
  function contextTime(stamp) {
    const c = audio.context;
    const t = c.getOutputTimestamp ? c.getOutputTimestamp() : {};
    const base = t.performanceTime ? t : {contextTime: c.currentTime, performanceTime: performance.now()};
    return base.contextTime + (stamp - base.performanceTime) / 1000;
  }

  // Browsers allow sound only after a gesture.
  for (const type of ['keydown', 'mousedown', 'pointerdown', 'touchstart'])
    window.addEventListener(type, startAudio, true);
  document.addEventListener('paste', (e) => {
    pasted = e.clipboardData ? e.clipboardData.getData('text/plain') : null;
  });

  const api = {
    firstFrame: null,  // performance.now() when the first frame was put on the canvas
    tones: tones,

    stage() {
      const r = document.getElementById('stage').getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height,
              ratio: window.devicePixelRatio || 1};
    },

    place(x, y, w, h) {
      const s = canvas().style;
      s.left = x + 'px';
      s.top = y + 'px';
      s.width = w + 'px';
      s.height = h + 'px';
    },

    // At most once per display frame: what changed meanwhile goes on the canvas together.
    present(frame, x, y, w, h) {
      const size = 640 * 480 * 4;
      if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== frame)
        image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, frame, size), 640, 480);
      const box = [x, y, x + w - 1, y + h - 1];
      dirty = dirty ? [Math.min(dirty[0], box[0]), Math.min(dirty[1], box[1]),
                       Math.max(dirty[2], box[2]), Math.max(dirty[3], box[3])] : box;
      if (!drawing) {
        drawing = true;
        requestAnimationFrame(put);
      }
    },

    // A wait of 0 is a turn for the page: its queued events and a frame, if one is due, and
    // back, without the few milliseconds a timer of 0 may take.
    wait(ms) {
      return new Promise((resolve) => {
        if (ms <= 0) {
          turn.port1.onmessage = () => resolve();
          turn.port2.postMessage(0);
          return;
        }
        const timer = setTimeout(() => { wake = null; resolve(); }, ms);
        wake = () => { clearTimeout(timer); wake = null; resolve(); };
      });
    },

    wake() {
      if (wake) wake();
    },

    tone(f, stamp) {
      hz = f;
      if (audio) apply(f, Math.max(audio.context.currentTime, contextTime(stamp) + AHEAD));
    },

    setClipboard(text) {
      pasted = null;
      if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(text).catch(() => {});
    },

    // The browser's clipboard where the page may read it; otherwise what was pasted into the
    // page since; otherwise null. A prompt for permission is not waited for.
    async readClipboard() {
      const fallback = () => { const t = pasted; pasted = null; return t; };
      if (!navigator.clipboard || !navigator.clipboard.readText) return fallback();
      const timeout = new Promise((resolve) => setTimeout(() => resolve(null), 250));
      try {
        const text = await Promise.race([navigator.clipboard.readText(), timeout]);
        return text === null ? fallback() : text;
      } catch (e) {
        return fallback();
      }
    },

    ended(status) {
      const box = document.getElementById('ended');
      if (!box) return;
      box.querySelector('.status').textContent =
          status === 0 ? 'The program has ended.' : 'The program has ended with status ' + status + '.';
      box.hidden = false;
      if (audio) apply(0, audio.context.currentTime);
    },
  };
  return api;
})();

// Reads a PNG (8 bits a channel, grey, RGB or RGBA with or without alpha, not interlaced: what the
// game and chromium write) into { width, height, rgba }.
import { inflateSync } from "node:zlib";

export function readPng(bytes) {
  const buf = Buffer.from(bytes);
  if (buf.readUInt32BE(0) !== 0x89504e47) throw new Error("not a PNG");
  let pos = 8, width = 0, height = 0, colour = 0, depth = 0, interlace = 0;
  const data = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), type = buf.toString("latin1", pos + 4, pos + 8);
    const body = buf.subarray(pos + 8, pos + 8 + len);
    if (type === "IHDR") {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      depth = body[8]; colour = body[9]; interlace = body[12];
    } else if (type === "IDAT") data.push(body);
    else if (type === "IEND") break;
    pos += 12 + len;
  }
  const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[colour];
  if (depth !== 8 || !channels || interlace) throw new Error(`unsupported PNG (depth ${depth}, colour ${colour})`);
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels, out = Buffer.alloc(width * height * 4);
  let prev = Buffer.alloc(stride), at = 0;
  for (let y = 0; y < height; ++y) {
    const filter = raw[at++], line = Buffer.from(raw.subarray(at, at + stride));
    at += stride;
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      let p;
      switch (filter) {
        case 0: p = 0; break;
        case 1: p = a; break;
        case 2: p = b; break;
        case 3: p = (a + b) >> 1; break;
        case 4: {
          const q = a + b - c, pa = Math.abs(q - a), pb = Math.abs(q - b), pc = Math.abs(q - c);
          p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: throw new Error(`bad PNG filter ${filter}`);
      }
      line[i] = (line[i] + p) & 255;
    }
    for (let x = 0; x < width; ++x) {
      const s = x * channels, d = (y * width + x) * 4;
      if (channels <= 2) { out[d] = out[d + 1] = out[d + 2] = line[s]; out[d + 3] = channels === 2 ? line[s + 1] : 255; }
      else { out[d] = line[s]; out[d + 1] = line[s + 1]; out[d + 2] = line[s + 2]; out[d + 3] = channels === 4 ? line[s + 3] : 255; }
    }
    prev = line;
  }
  return { width, height, rgba: out };
}

// The share of pixels whose red, green or blue differ by more than `tolerance`.
export function differingShare(a, b, tolerance) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let differing = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    const d = Math.max(Math.abs(a.rgba[i] - b.rgba[i]), Math.abs(a.rgba[i + 1] - b.rgba[i + 1]),
                       Math.abs(a.rgba[i + 2] - b.rgba[i + 2]));
    if (d > tolerance) ++differing;
  }
  return differing / (a.width * a.height);
}

// Which pixels of `p` lie on an edge: a neighbour (of the eight) differs from it by more than
// `tolerance` on a channel. Where two drawings of one scene may round an edge differently, these are
// the pixels to leave out.
export function edgeMask(p, tolerance) {
  const { width: w, height: h, rgba } = p;
  const mask = new Uint8Array(w * h);
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      const i = (y * w + x) * 4;
      for (let dy = -1; dy <= 1 && !mask[y * w + x]; ++dy)
        for (let dx = -1; dx <= 1; ++dx) {
          const nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const j = (ny * w + nx) * 4;
          if (Math.max(Math.abs(rgba[i] - rgba[j]), Math.abs(rgba[i + 1] - rgba[j + 1]),
                       Math.abs(rgba[i + 2] - rgba[j + 2])) > tolerance) { mask[y * w + x] = 1; break; }
        }
    }
  return mask;
}

// The share of pixels outside `mask` (all, without one) whose red, green or blue differ by more than
// `tolerance`.
export function differingShareOutside(a, b, tolerance, mask) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let differing = 0, counted = 0;
  for (let p = 0, i = 0; i < a.rgba.length; ++p, i += 4) {
    if (mask && mask[p]) continue;
    ++counted;
    const d = Math.max(Math.abs(a.rgba[i] - b.rgba[i]), Math.abs(a.rgba[i + 1] - b.rgba[i + 1]),
                       Math.abs(a.rgba[i + 2] - b.rgba[i + 2]));
    if (d > tolerance) ++differing;
  }
  return differing / counted;
}

// The largest share of a `side` x `side` tile's pixels that lie outside `mask` and differ by more
// than `tolerance`: a small fault (one missing word) is a large share of its tile.
export function worstTileShare(a, b, tolerance, mask, side = 64) {
  let worst = 0;
  for (let ty = 0; ty < a.height; ty += side)
    for (let tx = 0; tx < a.width; tx += side) {
      let differing = 0;
      for (let y = ty; y < Math.min(a.height, ty + side); ++y)
        for (let x = tx; x < Math.min(a.width, tx + side); ++x) {
          const p = y * a.width + x, i = p * 4;
          if (mask && mask[p]) continue;
          if (Math.max(Math.abs(a.rgba[i] - b.rgba[i]), Math.abs(a.rgba[i + 1] - b.rgba[i + 1]),
                       Math.abs(a.rgba[i + 2] - b.rgba[i + 2])) > tolerance) ++differing;
        }
      worst = Math.max(worst, differing / (side * side));
    }
  return worst;
}

// `p` moved by (dx, dy) pixels, the uncovered border left as it was.
export function shifted(p, dx, dy) {
  const out = Buffer.from(p.rgba);
  for (let y = 0; y < p.height; ++y)
    for (let x = 0; x < p.width; ++x) {
      const sx = x - dx, sy = y - dy;
      if (sx < 0 || sy < 0 || sx >= p.width || sy >= p.height) continue;
      p.rgba.copy(out, (y * p.width + x) * 4, (sy * p.width + sx) * 4, (sy * p.width + sx) * 4 + 4);
    }
  return { width: p.width, height: p.height, rgba: out };
}

// How many different colours a picture has (up to `enough`).
export function colourCount(p, enough = 64) {
  const seen = new Set();
  for (let i = 0; i < p.rgba.length && seen.size < enough; i += 4 * 97)
    seen.add((p.rgba[i] << 16) | (p.rgba[i + 1] << 8) | p.rgba[i + 2]);
  return seen.size;
}

// The share of pixels within `tolerance` of `rgb` on every channel.
export function shareOfColour(p, rgb, tolerance) {
  let near = 0;
  for (let i = 0; i < p.rgba.length; i += 4)
    if (Math.abs(p.rgba[i] - rgb[0]) <= tolerance && Math.abs(p.rgba[i + 1] - rgb[1]) <= tolerance &&
        Math.abs(p.rgba[i + 2] - rgb[2]) <= tolerance) ++near;
  return near / (p.width * p.height);
}

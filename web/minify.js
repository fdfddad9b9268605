// Minifies one of the page's files with terser (Debian's node-terser):
//   node minify.js INPUT OUTPUT
// A script (.js) goes through terser. Global names stay as they are: both
// scripts keep everything else inside a function (glimmet.js is built with
// -sMODULARIZE). A page (.html) loses its comments and the white space
// between its tags and in its style sheet, and its inline scripts go
// through terser the same way. The manifest (.webmanifest, JSON) and the
// icon (.svg) lose their white space.
'use strict';

const { readFileSync, writeFileSync } = require('fs');
const { minify } = require('terser');

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error('usage: node minify.js INPUT OUTPUT');
  process.exit(2);
}

const options = {
  ecma: 2020,
  // Property reads here have no side effects (no getters on what the
  // scripts read), and no function is asked for its length.
  compress: { passes: 3, ecma: 2020, unsafe_arrows: true, pure_getters: true, keep_fargs: false },
  format: { comments: false, ecma: 2020 },
};
const script = async (code) => (await minify(code, options)).code;

// Comments go; white space goes around the punctuation of rules and
// declarations, never inside a selector, where a space is a combinator.
const styleSheet = (css) =>
  css
    .replace(/\/\*[\s\S]*?\*\//g, '')
    .replace(/\s+/g, ' ')
    .replace(/\s*([{};,])\s*/g, '$1')
    .replace(/([{;]\s*[-a-z]+)\s*:\s*/g, '$1:')
    .replace(/;}/g, '}')
    .trim();

async function page(html) {
  const parts = [];
  let rest = html.replace(/<!--[\s\S]*?-->/g, '');
  const element = /<(script|style)>([\s\S]*?)<\/\1>/;
  for (let match; (match = element.exec(rest)); rest = rest.slice(match.index + match[0].length)) {
    parts.push(rest.slice(0, match.index).replace(/>\s+</g, '><').trim());
    const [, tag, body] = match;
    parts.push(`<${tag}>${tag === 'script' ? await script(body) : styleSheet(body)}</${tag}>`);
  }
  parts.push(rest.replace(/>\s+</g, '><').trim());
  return parts.join('') + '\n';
}

const minifiers = {
  html: page,
  js: script,
  svg: async (svg) => svg.replace(/>\s+</g, '><').trim() + '\n',
  webmanifest: async (json) => JSON.stringify(JSON.parse(json)) + '\n',
};
const source = readFileSync(input, 'utf8');
minifiers[input.slice(input.lastIndexOf('.') + 1)](source)
  .then((code) => writeFileSync(output, code))
  .catch((error) => {
    console.error(`minify.js: ${input}: ${error.message}`);
    process.exit(1);
  });

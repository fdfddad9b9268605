// Minifies one of the page's scripts with terser (Debian's node-terser):
//   node minify.js INPUT OUTPUT
// Global names stay as they are: both scripts keep everything else inside
// a function (glimmet.js is built with -sMODULARIZE).
'use strict';

const { readFileSync, writeFileSync } = require('fs');
const { minify } = require('terser');

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error('usage: node minify.js INPUT OUTPUT');
  process.exit(2);
}
minify(readFileSync(input, 'utf8'), {
  ecma: 2020,
  compress: { passes: 2, ecma: 2020, unsafe_arrows: true },
  format: { comments: false, ecma: 2020 },
})
  .then((result) => writeFileSync(output, result.code))
  .catch((error) => {
    console.error(`minify.js: ${input}: ${error.message}`);
    process.exit(1);
  });

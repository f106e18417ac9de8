#!/usr/bin/env bash
# Writes the contents of the 趣味工具 feature pages from the program's own calendar service, character
# tables, number tables and rules: app/fun_tools/feature_page_texts.inc (texts of the window definition) and
# app/pages/*.htm (the local pages of the HTML viewers). Builds the generator in the native build and
# runs it; two runs write identical bytes.
#   BN_BUILD_ROOT=build-x bash tools/gen/gen_feature_pages.sh
set -euo pipefail
source "$(dirname "$0")/native_generator.sh"
build_native_generator bn_feature_pages_gen
mkdir -p app/pages
"$native_build/app/fun_tools/bn_feature_pages_gen" app
echo "wrote app/fun_tools/feature_page_texts.inc and app/pages/"

#!/usr/bin/env bash
# Writes services/calendar/solar_term_table.inc from our own series of the Sun's longitude
# (services/calendar/solar_terms.cpp): builds the generator in the native build and runs it.
#   BN_BUILD_ROOT=build-x bash tools/gen/gen_solar_term_table.sh
set -euo pipefail
source "$(dirname "$0")/native_generator.sh"
build_native_generator bn_solar_term_table_gen
write_generated services/calendar/solar_term_table.inc services/calendar/bn_solar_term_table_gen

#!/usr/bin/env bash
# Writes services/calendar/lunar_year_table.inc from our own astronomical computation of the lunar
# years (services/calendar/lunar_months.cpp): builds the generator in the native build and runs it.
#   BN_BUILD_ROOT=build-x bash tools/gen/gen_lunar_table.sh
set -euo pipefail
source "$(dirname "$0")/native_generator.sh"
build_native_generator bn_lunar_table_gen
write_generated services/calendar/lunar_year_table.inc services/calendar/bn_lunar_table_gen

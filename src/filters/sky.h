#pragma once

// The calendar functions of the luck page (`UnitSky`).
namespace quorvex {}

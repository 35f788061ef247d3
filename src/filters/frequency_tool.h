#pragma once

// The number-frequency tool of the digit page (`BitBtn277`).
namespace quorvex {}

#pragma once
// Filled in by the work that builds this concern.
struct BalanceTable {
};

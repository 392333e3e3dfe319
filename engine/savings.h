#pragma once
// The players' shared progress in "../Save/savings.txt".

struct Game;

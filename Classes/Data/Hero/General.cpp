#include "Data/Hero/General.h"

int General::getLevel() const { return _level; }
void General::setLevel(int level) { _level = level; }

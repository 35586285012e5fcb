#pragma once
// The options dialog `Wave` is added here.

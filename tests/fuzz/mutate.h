// What a hostile or broken server might make of a good reply.
#pragma once

#include "engine/random.h"
#include "wire/param_object.h"

namespace zv {

// One change somewhere inside: a key dropped, a type swapped, an extreme value, an array emptied or blown up.
void Mutate(ParamObject& params, Random& random);

}  // namespace zv

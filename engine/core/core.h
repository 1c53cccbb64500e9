#pragma once
// Everything a component needs: include this from component headers.
#include "engine/core/arg.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/field_codec.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"

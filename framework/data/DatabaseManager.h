#pragma once

#include "framework/core/singletons/MonoSingleton.h"
#include "framework/data/DatabaseManagerBase.h"

namespace Tamlib::Database {

// The save-record manager of a game: a scene-object singleton, kept across scene loads, over
// the record store. A derived manager T overrides initialize: the base first, then one
// addDBInfo per record, in the order the done steps must run.
template <class T>
class DatabaseManager : public MonoSingleton<T>, public DatabaseManagerBase {};

}  // namespace Tamlib::Database

#pragma once
// Field lists written once and shared by a record and the pod it is read through. A list is an
// X-macro of X(type, name) entries in wire order; a list may take extra arguments (the type of a
// field that is an enumeration in the record and a number in the pod).
//
//   #define ZIRE_USER_STATS_FIELDS(X) X(int32_t, GamesWon) X(int32_t, GamesLost)
//   struct UserStats { ZIRE_USER_STATS_FIELDS(ZIRE_HOME_DECLARE_FIELD) };
//   struct UserStatsPod { ZIRE_USER_STATS_FIELDS(ZIRE_HOME_DECLARE_FIELD) ZIRE_HOME_JSON_FIELDS_OF_LIST(ZIRE_USER_STATS_FIELDS) };

#define ZIRE_HOME_DECLARE_FIELD(type, name) type name{};
#define ZIRE_HOME_VISIT_FIELD(type, name) zireVisit(#name, zireSelf.name);
// Inside a conversion with `from` (the pod) and `to` (the record) in scope.
#define ZIRE_HOME_COPY_FIELD(type, name) to.name = from.name;

// Inside a pod's class: its JSON form is the list's fields, in order.
#define ZIRE_HOME_JSON_FIELDS_OF_LIST(LIST, ...)                              \
  template <class ZireSelf, class ZireVisitor>                                \
  static void VisitJsonFields(ZireSelf& zireSelf, ZireVisitor&& zireVisit) {  \
    LIST(ZIRE_HOME_VISIT_FIELD __VA_OPT__(, ) __VA_ARGS__)                    \
  }

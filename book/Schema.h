#pragma once
// The book's tables, one version after another. Version 1 kept the window's inputs with the track,
// session, date, class, driver and notes; version 2 adds the kart, the conditions, what was logged,
// further keyed inputs (setup_extra) and the content key import finds duplicates by. A book of an
// older version is brought up to date in one transaction when it is opened; a newer one is left
// alone. SQLite keeps the version in PRAGMA user_version (and marks the file as a set-up book in
// PRAGMA application_id); PostgreSQL in the one-row table book_schema. Internal to book/.
#include <QString>

#include "book/Connection.h"
#include "book/Setup.h"

namespace book::detail {

inline constexpr int kSchemaVersion = 2;
// "PitB": tells a set-up book from any other SQLite file.
inline constexpr qint32 kApplicationId = 0x50697442;

// The version the book holds; 0 when it has no tables yet.
int StoredVersion(Connection& connection);

// Brings the book from its stored version up to kSchemaVersion in one write transaction; makes
// every table of a book that has none.
void Upgrade(Connection& connection);

// The text import finds a set-up's duplicates by: every field but the id, hashed.
QString ContentKey(const Setup& setup);

}  // namespace book::detail

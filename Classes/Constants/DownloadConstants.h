#pragma once
// File names, folders, limits and payload keys of the file download service
// and the typed downloaders. Identifiers: the text in capitals.
// Any thread: constants only.

// Folders made before a download.
inline constexpr const char* DOWNLOAD_IMAGE_DIRECTORY = "/image";
inline constexpr const char* DOWNLOAD_ARMATURE_DIRECTORY = "/csb";
inline constexpr const char* DOWNLOAD_LANGUAGE_DIRECTORY = "/lang";

// Language files: fetched once (no repeat) and loaded into the text store.
inline constexpr const char* DOWNLOAD_LANGUAGE_MARKER = "lang/";
// The downloadable text pack (gift-bag names and other server texts).
inline constexpr const char* DOWNLOAD_TEXT_PACK = "pack";

// Repeated attempts after the first one, for files other than language files.
inline constexpr int DOWNLOAD_TASK_RETRY_MAX = 2;
// A download (single file or group) that hears nothing for this long ends:
// a single file is dropped, a group finishes with what it has.
inline constexpr int DOWNLOAD_STALL_SECONDS = 60;
// How often running downloads are looked at for a stall.
inline constexpr float DOWNLOAD_WATCH_INTERVAL = 1.0f;

// Completion payload keys.
inline constexpr const char* DOWNLOAD_KEY_ID = "id";
inline constexpr const char* DOWNLOAD_KEY_FILE_NAMES = "file_names";

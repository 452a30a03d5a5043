/*
 * Orders the log levels by number so that they can be compared.
 */
#pragma once

enum class ZorvLogLevel { ERROR = 0, WARNING = 1, DEBUG = 2, NONE = 3 };

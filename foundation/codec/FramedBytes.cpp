/*
 * Numbers the failing field one past those counted: after two, field 3.
 */
#include "foundation/codec/FramedBytes.h"

DecodeError FramedBytes::PlaceAtNextField(std::string_view frame, const DecodeError& error) const {
  return error.At(std::string(frame) + " field " + std::to_string(fieldsRead_ + 1));
}

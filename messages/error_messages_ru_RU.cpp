#include "messages/MessageSets.h"

// Russian error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_ru_RU(MessageMap& /*messages*/) {}

#include "messages/MessageSets.h"

// Russian console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_ru_RU(MessageMap& /*messages*/) {}

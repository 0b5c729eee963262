#include "messages/MessageSets.h"

// Russian web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_ru_RU(MessageMap& /*messages*/) {}

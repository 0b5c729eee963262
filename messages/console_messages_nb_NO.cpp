#include "messages/MessageSets.h"

// Norwegian Bokmal console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_nb_NO(MessageMap& /*messages*/) {}
